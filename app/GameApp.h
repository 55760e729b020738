#pragma once

#include "app/AppOptions.h"

namespace app {

// Exit codes of the binary.
enum ExitCode : int {
    kExitDone = 0,
    kExitBadInput = 2,  // bad command line or content
    kExitScriptFailed = 3,
    kExitCrashed = 4,
};

// Runs the game as the options ask (in a window, or headless on a virtual
// clock) until it quits or a stop condition holds; returns the exit code.
int RunGame(const AppOptions& options);

}  // namespace app
