#include <exception>
#include <iostream>

#include "app/AppOptions.h"
#include "app/CrashGuard.h"
#include "app/GameApp.h"
#include "app/LaunchClock.h"

int main(int argc, char** argv) {
    app::LaunchClock::Start();
    app::AppOptions options;
    if (auto exitCode = app::ParseCommandLine(argc, argv, options))
        return *exitCode;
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
