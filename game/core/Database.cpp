/*
 * Moves the game's progress between a GameData and a single JSON text in the preferences store.
 * Saving writes the text, flushes the store and then records the event, in that order. Loading
 * ends in one of three ways: the data that was read, nothing, or defaults once the text that could
 * not be read has been handed to KeepUnreadableCopy.
 */
#include "game/core/Database.h"

#include <algorithm>
#include <system_error>
#include <variant>

#include "engine/core/AtomicFile.h"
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

// The returned function keeps a reference to the clock, so it must not outlive the clock.
std::function<int(std::int64_t)> DeviceOffset() {
    const engine::DeviceClock& clock = GameHost::DeviceClock();
    return [&clock](std::int64_t unixSeconds) { return clock.UtcOffsetSeconds(unixSeconds); };
}

std::filesystem::path DataDirectory() {
    const std::string& storeFile = GameHost::Prefs().filePath();
    if (!storeFile.empty()) {
        // A bare file name has an empty parent path; "." then stands for the current folder.
        auto folder = std::filesystem::path(storeFile).parent_path();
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

// What kind of JSON value a text that is neither a string nor a number is.
std::string OtherKind(std::string_view json) {
    switch (json.empty() ? ' ' : json.front()) {
        case '{':
            return "object";
        case '[':
            return "array";
        case 'n':
            return "null";
        default:
            return "boolean";
    }
}

}  // namespace

bool Database::SaveData() {
    GameManager* manager = Singleton<GameManager>::Instance();
    if (!manager)
        return false;
    return manager->SaveNow();
}

bool Database::SaveData(const GameData& data) {
    engine::PreferencesStore& store = GameHost::Prefs();
    store.SetString(kKey, GameDataJson::Write(data));
    // A failed flush returns false before the event is recorded, though SetString has already
    // handed the new text to the store.
    if (!store.Flush())
        return false;
    // The record reaches the log's file once the save is on disk.
    engine::EventLog::Record("save", "", engine::EventLog::Params::object(), store.lastWrite());
    return true;
}

std::optional<GameData> Database::LoadData() {
    const engine::PreferencesStore& store = GameHost::Prefs();
    auto stored = store.values().find(kKey);
    std::string text;
    GameDataJson::ReadResult read;
    if (stored != store.values().end()) {
        text = StoredText(stored->second);
        if (std::holds_alternative<std::string>(stored->second)) {
            read = GameDataJson::Read(text, DeviceOffset());
        } else {
            read.problem = "the store holds a number, not a text";
        }
    } else if (auto other = store.OtherValueText(kKey)) {
        // An object, a list, a boolean or null in the save's place is someone's
        // progress in a form this build does not read: kept aside like any other.
        text = std::move(*other);
        read.problem = "the store holds a JSON " + OtherKind(text) + ", not a text";
    } else {
        return std::nullopt;
    }
    // The branches that set only problem leave read.status as ReadResult initializes it, so that
    // default decides which case they reach here.
    switch (read.status) {
        case GameDataJson::Status::Data:
            return std::move(read.data);
        case GameDataJson::Status::Null:
            return std::nullopt;
        case GameDataJson::Status::Unreadable:
            break;
    }
    // The copy comes before the defaults are returned, because the next SaveData replaces the text
    // under kKey.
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
    std::replace(stamp.begin(), stamp.end(), 'T', '-');
    // The first try has no number: a second unreadable save within the same second finds
    // 20261220-094107 taken and gets 20261220-094107-2.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string name =
            "GameData.unreadable-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".json";
        auto path = folder / name;
        // Made anew, never through whatever (a symlink too) already has the name.
        auto problem = engine::AtomicFile::CreateNew(path.string(), text);
        if (!problem)
            return path;
        // symlink_status looks at the name itself without following a link, so a dangling link
        // counts as taken and the next number is tried. When nothing has the name, the failure has
        // another cause and a new number would not help.
        if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
            continue;
        engine::Log::Error("Could not keep the unreadable save: " + *problem);
        return std::nullopt;
    }
    // After 999 taken names nothing is logged here; LoadData's warning says that no copy could be
    // written.
    return std::nullopt;
}

}  // namespace game
