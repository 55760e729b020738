#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/GameSession.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <iostream>
#include <memory>
#endif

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

int RunInLoop(GameSession& session) {
    FramePacer pacer;
    while (session.Frame()) {
        if (session.Paced())
            pacer.Wait(session.TargetFrameRate());
    }
    return session.Finish();
}

#if defined(__EMSCRIPTEN__)
// The session the browser's frame callback plays; it lives until the run ends.
std::unique_ptr<GameSession>& BrowserSession() {
    static std::unique_ptr<GameSession> session;
    return session;
}

void PlayBrowserFrame() {
    std::unique_ptr<GameSession>& session = BrowserSession();
    if (session->Frame())
        return;
    const int exitCode = session->Finish();
    session.reset();
    emscripten_cancel_main_loop();
    // The page learns of the end from this line.
    std::cout << "knockabout: the run ended with exit code " << exitCode << std::endl;
    emscripten_force_exit(exitCode);
}
#endif

}  // namespace

int RunGame(const AppOptions& options) {
#if defined(__EMSCRIPTEN__)
    // A window in a browser draws only when control goes back to the browser
    // after each frame: the browser calls the frame once per display refresh,
    // and main returns at once. Headless runs keep the loop (nobody looks).
    if (!options.headless) {
        BrowserSession() = std::make_unique<GameSession>(options);
        if (auto exitCode = BrowserSession()->Start())
            return *exitCode;
        emscripten_set_main_loop(PlayBrowserFrame, 0, false);
        return kExitDone;
    }
#endif
    GameSession session(options);
    if (auto exitCode = session.Start())
        return *exitCode;
    return RunInLoop(session);
}

}  // namespace app
