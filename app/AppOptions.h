#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/ReplayFile.h"

namespace app {

// When a run stops by itself.
struct StopCondition {
    enum class Kind { Never, Wins, Levels, Seconds } kind = Kind::Never;
    double amount = 0;
};

// A frame to write to a PNG file, at a game time.
struct ScreenshotRequest {
    double seconds = 0;
    std::string file;
};

// Everything the command line can ask of a run.
struct AppOptions {
    bool headless = false;
    bool realtime = false;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;     // empty: $XDG_DATA_HOME/knockabout or ~/.local/share/knockabout
    std::string contentDir;  // empty: found next to the binary or in the source tree
    std::string scriptFile;
    bool autoplay = false;
    StopCondition until;
    std::string untilText;        // --until as given, for a recording
    std::string recordFile;       // --record: write the run's replay there when it ends
    std::string inputScriptFile;  // --input-script: a window's input from a file (tests)
    bool closeAtEnd = false;      // a watched replay's window closes when the run ends (scripts, tests)
    std::string replayFile;
    std::optional<game::ReplayFile> replay;  // --replay: the run to play again (its options are set from it)
    // The replay is the player's own run so far, left for the kill cam: it plays again in the player's
    // data folder without touching the save or keeping a second log, and goes on live after its last frame.
    bool goLiveAfterReplay = false;
    std::string ads = "fill";             // fill | nofill | flaky | off
    std::string consent = "notrequired";  // required | notrequired | denied
    bool offline = false;
    std::string remoteConfigFile;
    bool noAnalytics = false;
    int startLevel = 0;  // 0: the normal start
    double clockOffsetSeconds = 0;
    std::vector<ScreenshotRequest> screenshots;
    bool listNotifications = false;
    bool frameStats = false;   // print and log the frame-time figures at the end
    bool verbose = false;      // the SDKs' and stand-ins' chatter on stderr too, not only in the event log
    bool debugKeys = false;    // the developers' keys r, n, b and the rank popup's k
    bool printEvents = false;  // every event record on stdout too (a browser's console)
    bool gles = false;  // the window's context is OpenGL ES 3.0 (a phone's and a browser's API), or none
    int width = 540;
    int height = 960;
};

// Parses argv. On success fills options and returns nullopt; otherwise returns
// the exit code (0 after --help, 2 for a bad command line) with the message
// already printed.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

// The data directory the options name, or the user's default one.
std::string ResolveDataDir(const AppOptions& options);

}  // namespace app
