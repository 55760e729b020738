#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/GameSession.h"

namespace app {

struct WindowDevice;

// A player's run, which the victory screen's KILL CAM button leaves for a
// while: the run so far is watched again in a viewer, from shortly before
// the level's last knock-out, slowly and from close by, and then the run is
// played again undrawn up to the moment the button was pressed and goes on
// live from there. Both replays keep off the player's save and log: the
// watched one plays in a folder of its own, the one that comes back keeps
// the save as it is and writes the current log again from its start, so
// that afterwards the save and the log are what they would have been.
class PlayerRun {
public:
    // A window run opens its window with the platform and keeps it for the kill cam.
    explicit PlayerRun(const AppOptions& options);
    ~PlayerRun();
    PlayerRun(const PlayerRun&) = delete;
    PlayerRun& operator=(const PlayerRun&) = delete;

    // As GameSession's.
    std::optional<int> Start();
    // One frame; a kill cam asked for in it is watched before it returns.
    bool Frame();
    int Finish();

    bool Paced() const { return _session->Paced(); }
    int TargetFrameRate() const { return _session->TargetFrameRate(); }
    GameSession& session() { return *_session; }
    // Kill cams shown so far (for tests).
    int killCamsWatched() const { return _killCamsWatched; }

private:
    // The platform of the player's run (watched: of the kill cam's) in the run's window; null headless.
    PlatformMaker MakerFor(bool watched);
    // Watches the kill cam and brings the run back; false when it cannot
    // come back (the reason on stderr, the exit code kept).
    bool WatchKillCam();
    void ListenForKillCam();

    const AppOptions _options;
    std::unique_ptr<WindowDevice> _device;  // outlives the sessions drawing in it
    std::unique_ptr<GameSession> _session;
    bool _killCamAsked = false;
    int _killCamsWatched = 0;
    std::optional<int> _failed;
};

}  // namespace app
