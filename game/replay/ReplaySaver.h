#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/replay/ReplayFile.h"

namespace game {

// What became of a request to save a replay.
struct SavedReplay {
    bool saved = false;
    std::string fileName;  // the file's name in the folder, once saved
    std::string problem;   // why it was not, for the player
};

// Keeps replays in the data folder, for the player to watch again or to
// send with a bug report. A file is never written over another: a name
// already taken gets "-2", "-3", ... before its extension.
namespace ReplaySaver {

// "replay-2027-01-04-1630-level-12.replay": the local date and time of
// unixSeconds shifted by utcOffsetSeconds, then what was played.
std::string FileName(std::int64_t unixSeconds, int utcOffsetSeconds, std::string_view what);

// Writes replay into folder under name (or the first free variant of it).
SavedReplay Save(const ReplayFile& replay, const std::filesystem::path& folder, std::string_view name);

// The run under way up to now (RunRecording::Current), into the folder of
// the game's store, named by the device clock and what (a level, a mode).
SavedReplay SaveCurrentRun(std::string_view what);

}  // namespace ReplaySaver

}  // namespace game
