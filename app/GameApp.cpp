#include "app/GameApp.h"

#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "app/ReplayWatch.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <iostream>
#include <memory>
#endif

namespace app {

namespace {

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
#else
    // A replay in a window is watched: paused, sped up, slowed, seeked.
    if (options.replay && !options.headless)
        return WatchReplay(options);
#endif
    GameSession session(options);
    if (auto exitCode = session.Start())
        return *exitCode;
    return RunInLoop(session);
}

}  // namespace app
