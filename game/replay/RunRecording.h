#pragma once

#include <cstdint>

#include "engine/input/InputEvent.h"
#include "game/replay/ReplayFile.h"

namespace game {

// The recording of the run under way, kept in memory as it plays: what it
// started from, the length of every frame and the platform's input before
// each. SoFar() at any moment is a replay that plays the run up to the frame
// under way and ends there, so a screen can save it, or a viewer run it again
// to any earlier moment.
class RunRecording {
public:
    // start: what the run starts from (seed, options, data files, ...); its
    // frames and input are taken as already played before the first frame.
    explicit RunRecording(ReplayFile start);

    // A frame lasting sixtieths / 60 s begins, the calendar having moved on
    // by calendarJump seconds before it; input added from now on belongs to it.
    void BeginFrame(int sixtieths, std::int64_t calendarJump = 0);
    // The platform handed the input system this event before the frame's
    // world frame (events before the first frame count as the first's).
    void Add(const engine::InputEvent& event);

    // The run from its start up to and including the frame under way.
    const ReplayFile& SoFar() const { return _file; }
    // Frames begun so far.
    std::int64_t frames() const { return _frames; }

    // The recording of the process's run, or null (tests, a --realtime run).
    static const RunRecording* Current();
    static void SetCurrent(RunRecording* recording);

private:
    ReplayFile _file;
    std::int64_t _frames = 0;
};

}  // namespace game
