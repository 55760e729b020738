#include "app/GameApp.h"

#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "app/PlayerRun.h"
#include "app/ReplayWatch.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <iostream>
#include <memory>
#endif

namespace app {

namespace {

template <typename Run>
int RunInLoop(Run& run) {
    FramePacer pacer;
    while (run.Frame()) {
        if (run.Paced())
            pacer.Wait(run.TargetFrameRate());
    }
    return run.Finish();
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
    // A player's run, which the victory screen's kill cam can leave and come back to.
    if (!options.replay) {
        PlayerRun run(options);
        if (auto exitCode = run.Start())
            return *exitCode;
        return RunInLoop(run);
    }
#endif
    GameSession session(options);
    if (auto exitCode = session.Start())
        return *exitCode;
    return RunInLoop(session);
}

}  // namespace app
