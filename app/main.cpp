/*
 * Starts the launch clock, reads the options, and runs the game so that an escaping exception
 * becomes a message and kExitCrashed.
 */
#include <exception>
#include <iostream>

#include "app/AppOptions.h"
#include "app/CrashGuard.h"
#include "app/GameApp.h"
#include "app/HeapUpkeep.h"
#include "app/LaunchClock.h"

int main(int argc, char** argv) {
    // Comes first, so that times since launch include parsing the command line.
    app::LaunchClock::Start();
    app::AppOptions options;
    // A value here means stop now with that code.
    if (auto exitCode = app::ParseCommandLine(argc, argv, options))
        return *exitCode;
    // Nobody draws in a headless run, so its few threads keep malloc's defaults.
    if (!options.headless)
        app::HeapUpkeep::TuneForWindowRun();
    app::InstallCrashGuard();
    try {
        return app::RunGame(options);
    } catch (const std::exception& error) {
        std::cerr << "knockabout: crashed: " << error.what() << "\n";
    } catch (...) {
        std::cerr << "knockabout: crashed with an unknown error\n";
    }
    return app::kExitCrashed;
}
