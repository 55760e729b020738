#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/GameSession.h"

namespace app {

namespace {

// Holds a desktop loop to the game's frame rate. A frame that ran late is not
// made up for by a burst of short ones, beyond a tenth of a second.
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

}  // namespace

int RunGame(const AppOptions& options) {
    GameSession session(options);
    if (auto exitCode = session.Start())
        return *exitCode;
    FramePacer pacer;
    while (session.Frame()) {
        if (session.Paced())
            pacer.Wait(session.TargetFrameRate());
    }
    return session.Finish();
}

}  // namespace app
