#pragma once

#include <functional>

namespace engine {

// The state that lives as long as the process rather than a world: services
// and hooks installed at start-up, registries of templates and scenes, the
// handles the app attaches, the singletons' quit flags. Each holder registers
// how to return to its start-up value, so that a test begins as a fresh
// process does with one ResetAll. The shipped game never resets: it fills
// this state once and keeps it until it exits. Main thread only.
class ProcessState {
public:
    // Adds a reset. Returns true, so that a holder can register from the
    // initialiser of a static in its own source file.
    static bool Register(std::function<void()> reset);

    // Runs every registered reset, oldest first (tests).
    static void ResetAll();
};

}  // namespace engine
