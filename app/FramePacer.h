#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace app {

// Holds a desktop loop to a frame rate. A frame that ran late is not made up
// for by a burst of short ones, beyond a tenth of a second.
class FramePacer {
public:
    void Wait(int framesPerSecond) {
        auto next = _frameStart + std::chrono::microseconds(1'000'000 / framesPerSecond);
        std::this_thread::sleep_until(next);
        _frameStart = std::max(next, Clock::now() - std::chrono::milliseconds(100));
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _frameStart = Clock::now();
};

}  // namespace app
