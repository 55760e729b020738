#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/replay/ReplayFile.h"

namespace app {

// How long each frame of a run lasts, in whole sixtieths of a second, so
// that a recording can say it in a few bytes and a replay step it exactly:
// - headless: every frame 1/60 s;
// - a window: the sixtieths the wall clock has moved on since the frames
//   before (one at a paced 60 frames a second, two at 30), so the game keeps
//   the pace a player sees; a stall longer than a third of a second is not
//   made up for, as the world would not take it either, but its whole
//   seconds are handed on as a calendar jump (a browser tab or a phone app
//   hidden for an hour comes back an hour later by the calendar);
// - a replay with recorded frames: those and their jumps, and then none.
class FrameLengths {
public:
    struct Frame {
        int sixtieths = 1;
        std::int64_t calendarJump = 0;  // seconds the calendar moves on before this frame
    };

    static FrameLengths Fixed();
    static FrameLengths WallClock();
    static FrameLengths Recorded(std::vector<game::ReplayFile::FrameRun> runs,
                                 std::vector<game::ReplayFile::CalendarJump> jumps);

    // The next frame, or none when the recorded frames are over.
    std::optional<Frame> Next();

private:
    enum class Source { Fixed, WallClock, Recorded };
    explicit FrameLengths(Source source) : _source(source) {}
    Frame FromWallClock();

    Source _source;
    // The wall clock's start, moved on past stalls, and the sixtieths stepped since.
    std::chrono::steady_clock::time_point _origin;
    std::int64_t _stepped = 0;
    std::int64_t _forgotten = 0;  // sixtieths of stalls not yet handed on as a jump
    std::vector<game::ReplayFile::FrameRun> _runs;
    std::vector<game::ReplayFile::CalendarJump> _jumps;
    std::size_t _run = 0;
    std::int64_t _inRun = 0;
    std::size_t _jump = 0;
    std::int64_t _frame = 0;
};

}  // namespace app
