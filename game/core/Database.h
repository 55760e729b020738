#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameData.h"

namespace game {

// Turns the game manager's GameData into one JSON text under the key
// "GameData" of the preferences store (GameHost::Prefs) and back.
class Database {
public:
    static constexpr const char* kKey = "GameData";

    // Stores the game manager's data (GameManager::SaveNow) and flushes the
    // store to disk at once. False when there is no game manager or the
    // flush failed (logged).
    static bool SaveData();
    // Stores exactly this data and flushes the store.
    static bool SaveData(const GameData& data);

    // None when the store has no save or the save is the JSON literal null.
    // An unreadable save (not JSON, too large or deep, a member of the wrong
    // type) gives defaults; its text is first kept beside the store as a
    // timestamped copy (see KeepUnreadableCopy) and the problem is logged.
    static std::optional<GameData> LoadData();

    // Writes text to "GameData.unreadable-<local date-time>.json" in the
    // folder of the store's file (or the world's persistent data path for an
    // in-memory store). Returns the file, or none when it could not be written.
    static std::optional<std::filesystem::path> KeepUnreadableCopy(std::string_view text);
};

}  // namespace game
