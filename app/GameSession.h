#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class EventLog;
class World;
}  // namespace engine

namespace app {

struct Calendar;
class Platform;

// Makes the platform of a run for its world: null with the reason in error.
using PlatformMaker = std::function<std::unique_ptr<Platform>(engine::World&, std::string& error)>;

// One run of the game, driven a frame at a time by its host: a desktop loop
// that paces the frames itself, or a browser or phone that calls back once
// per display refresh and must get control back after every frame.
class GameSession {
public:
    // Inside the data folder: where a kill cam's replays keep what they play from.
    static constexpr const char* kKillCamFolder = "kill-cam";

    explicit GameSession(const AppOptions& options);
    // A run on a platform of the host's making (a window that outlives the run).
    GameSession(const AppOptions& options, PlatformMaker makePlatform);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the content, opens the store, the event log, the services and the
    // platform, and boots the game. Null when the run can go on; otherwise the
    // exit code, with the reason already on stderr.
    std::optional<int> Start();
    // Plays one frame. False once the run is over (quit, a stop condition,
    // a failed script or a failed log): then call Finish.
    bool Frame();
    // Shuts the world down, waits for the last save and closes the log;
    // returns the run's exit code. Call once, after Start succeeded.
    int Finish();

    // Whether the host should hold frames to the game's frame rate (a window,
    // or --realtime); a virtual-clock run goes as fast as it can.
    bool Paced() const;
    // The frame rate the game asks for, at least 1.
    int TargetFrameRate() const;

    // After Start succeeded: the run's world and event log, and the frames played.
    engine::World& world();
    engine::EventLog& eventLog();
    std::int64_t framesPlayed() const { return _framesPlayed; }

private:
    struct Parts;
    // Every run but a --realtime one steps a virtual clock by whole sixtieths
    // of a second (FrameLengths), so that its recording can play it again.
    static bool VirtualClockRun(const AppOptions& options);
    // What the run starts from (before the store reads the save), for its recording.
    game::ReplayFile Beginning(const std::string& scriptText, std::uint64_t seed,
                               const Calendar& calendar) const;
    // A replay's recorded input, or --input-script's, in place of the platform's; false when
    // the input script cannot be read.
    bool TakeInput();
    // After a goLiveAfterReplay run's last recorded frame: the platform's input,
    // the wall clock and the player's save from now on.
    void GoLive();
    const AppOptions _options;
    PlatformMaker _makePlatform;
    std::unique_ptr<Parts> _parts;
    int _exitCode = 0;
    std::int64_t _framesPlayed = 0;
    std::int64_t _goLiveAt = -1;  // the frame a goLiveAfterReplay run goes live at
};

}  // namespace app
