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
//   made up for, as the world would not take it either;
// - a replay with recorded frames: those, and then none.
class FrameLengths {
public:
    static FrameLengths Fixed();
    static FrameLengths WallClock();
    static FrameLengths Recorded(std::vector<game::ReplayFile::FrameRun> runs);

    // The next frame's length, or none when the recorded frames are over.
    std::optional<int> Next();

private:
    enum class Source { Fixed, WallClock, Recorded };
    explicit FrameLengths(Source source) : _source(source) {}
    int FromWallClock();

    Source _source;
    // The wall clock's start, moved on past stalls, and the sixtieths stepped since.
    std::chrono::steady_clock::time_point _origin;
    std::int64_t _stepped = 0;
    std::vector<game::ReplayFile::FrameRun> _runs;
    std::size_t _run = 0;
    std::int64_t _inRun = 0;
};

}  // namespace app
