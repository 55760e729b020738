/*
 * Hands out frame lengths, one for each call of Next(), from a source fixed at construction. For
 * the wall clock it keeps a balance: the sixtieths elapsed since _origin, less those in _stepped,
 * are still owed to the game. Recorded frames are read by cursors that only move forward, so an
 * object plays its recording once.
 */
#include "app/FrameLengths.h"

#include <algorithm>
#include <cmath>

namespace app {

FrameLengths FrameLengths::Fixed() {
    return FrameLengths(Source::Fixed);
}

FrameLengths FrameLengths::WallClock() {
    FrameLengths lengths(Source::WallClock);
    lengths._origin = std::chrono::steady_clock::now();
    return lengths;
}

FrameLengths FrameLengths::Recorded(std::vector<game::ReplayFile::FrameRun> runs,
                                    std::vector<game::ReplayFile::CalendarJump> jumps) {
    FrameLengths lengths(Source::Recorded);
    lengths._runs = std::move(runs);
    lengths._jumps = std::move(jumps);
    return lengths;
}

std::optional<FrameLengths::Frame> FrameLengths::Next() {
    switch (_source) {
        case Source::Fixed:
            return Frame{};
        case Source::WallClock:
            return FromWallClock();
        case Source::Recorded: {
            // Steps over finished runs and runs with a count of 0. A run of three 2s and a run of
            // two 1s give 2, 2, 2, 1, 1 and then none.
            while (_run < _runs.size() && _inRun >= _runs[_run].count) {
                ++_run;
                _inRun = 0;
            }
            if (_run == _runs.size())
                return std::nullopt;
            ++_inRun;
            Frame frame{_runs[_run].sixtieths, 0};
            // Jumps must be in frame order, counted from 0, as the cursor waits at the first that
            // does not match. Several on one frame add up.
            while (_jump < _jumps.size() && _jumps[_jump].frame == _frame)
                frame.calendarJump += _jumps[_jump++].seconds;
            ++_frame;
            return frame;
        }
    }
    return Frame{};
}

FrameLengths::Frame FrameLengths::FromWallClock() {
    using namespace std::chrono;
    constexpr auto kSixtieth = duration<double>(1.0 / 60.0);
    const double owed =
        duration<double>(steady_clock::now() - _origin) / kSixtieth - static_cast<double>(_stepped);
    // A call that comes early still steps 1; the surplus lowers what the next frame owes.
    const int sixtieths =
        std::clamp(static_cast<int>(std::lround(owed)), 1, game::ReplayFile::kMaxFrameSixtieths);
    _stepped += sixtieths;
    // What a stall leaves owed beyond this frame is not caught up on: the
    // game stands still over it, only the calendar moves on.
    const double left = owed - sixtieths;
    if (left > 1) {
        // If 150.4 are owed and 20 is the most a frame takes, 130.4 are left: _origin moves on by
        // 130 sixtieths, 0.4 stays owed, and the 130 become a jump of 2 seconds with 10 kept for
        // later.
        const auto forgotten = static_cast<std::int64_t>(std::floor(left));
        _origin += duration_cast<steady_clock::duration>(kSixtieth * static_cast<double>(forgotten));
        _forgotten += forgotten;
    }
    const std::int64_t jump = _forgotten / 60;
    _forgotten -= jump * 60;
    return {sixtieths, jump};
}

}  // namespace app
