#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A recorded run: everything that decides what a run does, so that running
// it again gives the same event log byte for byte (same binary). It holds
// the seed, the options that reach the game, the data folder's files as the
// run found them, and the script and built-in player that played it. A headless run's
// frames all last 1/60 s, so no frame needs recording.
struct ReplayFile {
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    // The only files a replay carries: it never writes anywhere else.
    static constexpr const char* kDataFiles[] = {"prefs.json", "notifications.json"};

    std::string build;  // the version and commit that recorded it ("0.1.0 abc123")
    std::uint64_t seed = 1;
    std::string ads = "fill";
    std::string consent = "notrequired";
    bool offline = false;
    bool noAnalytics = false;
    int startLevel = 0;
    double clockOffsetSeconds = 0;
    bool autoplay = false;
    std::string until;         // "" or as on the command line ("seconds:300")
    std::string remoteConfig;  // the remote configuration file's text; "" for none
    // The data folder's files the game reads at start (kDataFiles), as the
    // run found them; a file missing here was missing then (a first start).
    std::map<std::string, std::string> dataFiles;
    std::string script;  // the script's text; "" for none

    std::string Write() const;
    // The replay in text, or none with the problem named in error ("seed:
    // must be a whole number from 0 to 2^64-1").
    static std::optional<ReplayFile> Parse(std::string_view text, std::string& error);
};

}  // namespace game
