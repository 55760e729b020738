/*
 * Saves the game state as one JSON text in the preferences store and reads it back. Saving writes
 * the text, flushes, and records a "save" event once the flush has worked. Loading looks at the
 * raw stored value, so one of the wrong type is noticed too, and ends in one of three ways: the
 * data, none, or defaults after an attempt to copy the old text to a file. The copy goes beside
 * the store's file, under a name not yet taken.
 */
#include "game/core/Database.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <variant>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/services/EventLog.h"
#include "game/core/GameDataJson.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

// The returned function keeps a reference to the clock and must not outlive it.
std::function<int(std::int64_t)> DeviceOffset() {
    const engine::DeviceClock& clock = GameHost::DeviceClock();
    return [&clock](std::int64_t unixSeconds) { return clock.UtcOffsetSeconds(unixSeconds); };
}

std::filesystem::path DataDirectory() {
    const std::string& storeFile = GameHost::Prefs().filePath();
    if (!storeFile.empty()) {
        auto folder = std::filesystem::path(storeFile).parent_path();
        // A bare file name such as "prefs.json" has an empty parent path, which stands for the
        // current folder.
        return folder.empty() ? std::filesystem::path(".") : folder;
    }
    if (engine::World* world = engine::World::CurrentOrNull())
        return world->application().persistentDataPath;
    return ".";
}

// The stored save as text, whatever kind of value the store holds.
std::string StoredText(const engine::PreferencesStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    return std::to_string(std::get<double>(value));
}

}  // namespace

bool Database::SaveData() {
    GameManager* manager = Singleton<GameManager>::Instance();
    if (!manager)
        return false;
    return SaveData(manager->data);
}

bool Database::SaveData(const GameData& data) {
    engine::PreferencesStore& store = GameHost::Prefs();
    store.SetString(kKey, GameDataJson::Write(data));
    if (!store.Flush())
        return false;
    engine::EventLog::Record("save", "");
    return true;
}

std::optional<GameData> Database::LoadData() {
    const engine::PreferencesStore& store = GameHost::Prefs();
    auto stored = store.values().find(kKey);
    if (stored == store.values().end())
        return std::nullopt;
    std::string text = StoredText(stored->second);
    GameDataJson::ReadResult read;
    if (std::holds_alternative<std::string>(stored->second)) {
        read = GameDataJson::Read(text, DeviceOffset());
    } else {
        // Only the problem is set here; status keeps ReadResult's initial value, which picks the
        // case below.
        read.problem = "the store holds a number, not a text";
    }
    switch (read.status) {
        case GameDataJson::Status::Data:
            return std::move(read.data);
        case GameDataJson::Status::Null:
            return std::nullopt;
        case GameDataJson::Status::Unreadable:
            break;
    }
    // The copy must be made before returning: the next SaveData overwrites the text under the same
    // key.
    auto copy = KeepUnreadableCopy(text);
    engine::Log::Warning(
        "Save data unreadable (" + read.problem + "); starting with defaults. The old text is kept" +
        (copy ? " in " + copy->string() : std::string(" nowhere: the copy could not be written")));
    return GameData{};
}

std::optional<std::filesystem::path> Database::KeepUnreadableCopy(std::string_view text) {
    const auto folder = DataDirectory();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // "2026-12-20T09:41:07+07:00" -> "20261220-094107"
    std::string stamp = LocalDateTime::Now(GameHost::DeviceClock()).ToIso8601().substr(0, 19);
    std::erase(stamp, '-');
    std::erase(stamp, ':');
    // This must follow the erasing of dashes, or the dash between date and time would be erased as
    // well.
    std::replace(stamp.begin(), stamp.end(), 'T', '-');
    // The first try has no suffix and later ones get "-2" to "-999", so an earlier copy from the
    // same second is kept.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string name =
            "GameData.unreadable-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".json";
        auto path = folder / name;
        if (std::filesystem::exists(path, error))
            continue;
        std::ofstream out(path, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a full disk shows up in the check that follows.
        out.close();
        if (!out) {
            engine::Log::Error("Could not write " + path.string());
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

}  // namespace game
