#pragma once

namespace app {

// The time a run's start-up is measured from: main calls Start first thing,
// and window runs log how long they took to reach each milestone (the first
// frame on screen, the loading screen, the main screen).
class LaunchClock {
public:
    static void Start();
    // Seconds since Start; since the first call when Start was never called.
    static double Seconds();
};

}  // namespace app
