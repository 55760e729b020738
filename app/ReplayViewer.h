#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"

namespace app {

// What a replayed run holds, found by playing it through once.
struct ReplayTimeline {
    std::int64_t frames = 0;                // the frames the whole run plays
    std::vector<std::int64_t> levelStarts;  // the frame each level's play began at, in order
    // The frame of each level's last knock-out (a bot's, or the player's own
    // in a lost level), by level; -1 for a level without one.
    std::vector<std::int64_t> lastKnockOuts;
};

// Watches a replay: plays its run at a chosen speed, pauses, and seeks.
// The run itself is never touched: forwards it plays on without drawing,
// backwards it is torn down with the whole process-wide state and played
// again from the start to the moment, so the event log of a watched replay
// is the recorded run's whatever was done while watching. Only what is
// drawn changes (which frames are shown, the kill cam's close camera).
class ReplayViewer {
public:
    static constexpr std::array<float, 5> kSpeeds{0.25f, 0.5f, 1, 2, 4};
    static constexpr int kNormalSpeed = 2;  // index of 1x
    // The kill cam: from this long before the knock-out to this long after
    // it, at a third of the speed with the camera closed in.
    static constexpr std::int64_t kKillCamLeadFrames = 120;
    static constexpr std::int64_t kKillCamTailFrames = 60;
    static constexpr float kKillCamSpeed = 1.0f / 3.0f;

    ReplayViewer(const AppOptions& options, PlatformMaker makePlatform);
    ~ReplayViewer();
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    // Plays the run through once undrawn for its timeline, then starts it
    // again for watching. Null when it can; otherwise the exit code (the
    // reason on stderr).
    std::optional<int> Start();
    // One frame of the host: plays the run's frames the speed owes (none
    // while paused or at the end), the last of them drawn and the others
    // not, or draws the moment again when none is owed. beforeDrawing runs
    // just before the picture is drawn (the controls go on the canvas
    // then). False when the run can go no further for a reason other than
    // its end (it failed: Finish tells the exit code), or at its end with
    // --close-at-end.
    bool Frame();
    // Ends the run being watched; its exit code.
    int Finish();

    void SetBeforeDrawing(std::function<void(engine::World&)> beforeDrawing) {
        _beforeDrawing = std::move(beforeDrawing);
    }

    // --- controls ---------------------------------------------------------
    void SetPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }
    // One of kSpeeds by index (clamped); ends a kill cam.
    void SetSpeedIndex(int index);
    int speedIndex() const { return _speedIndex; }
    // What the run plays at now: kSpeeds' or the kill cam's.
    float speed() const;
    // Goes to the frame (clamped to the run), undrawn; ends a kill cam.
    // False when the run could not be started again (the viewer stops).
    bool SeekTo(std::int64_t frame);
    // Watches the last knock-out of the level again: seeks to shortly
    // before it and plays it slowly from close by, then carries on at the
    // speed it had. False when no level so far has a knock-out.
    bool WatchKillCam();
    // The level the kill cam would show from here, or -1.
    int KillCamLevel() const;
    bool inKillCam() const { return _killCamEnd >= 0; }

    std::int64_t frame() const;
    bool ended() const { return _ended; }
    const ReplayTimeline& timeline() const { return _timeline; }
    // The run being watched (its world, its event log); null before Start.
    GameSession* session() { return _session.get(); }

private:
    // A new run from the start, the process-wide state reset first.
    bool Restart();
    // Plays one frame of the run, drawn or not; false at its end.
    bool Step(bool drawn);
    void EndKillCam();

    const AppOptions _options;
    PlatformMaker _makePlatform;
    std::unique_ptr<GameSession> _session;
    std::function<void(engine::World&)> _beforeDrawing;
    ReplayTimeline _timeline;
    bool _paused = false;
    bool _ended = false;
    int _exitCode = 0;
    int _speedIndex = kNormalSpeed;
    float _owedFrames = 0;
    std::int64_t _killCamEnd = -1;  // the frame the kill cam lets go at; -1: none
};

}  // namespace app
