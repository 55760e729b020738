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

FrameLengths FrameLengths::Recorded(std::vector<game::ReplayFile::FrameRun> runs) {
    FrameLengths lengths(Source::Recorded);
    lengths._runs = std::move(runs);
    return lengths;
}

std::optional<int> FrameLengths::Next() {
    switch (_source) {
        case Source::Fixed:
            return 1;
        case Source::WallClock:
            return FromWallClock();
        case Source::Recorded:
            while (_run < _runs.size() && _inRun >= _runs[_run].count) {
                ++_run;
                _inRun = 0;
            }
            if (_run == _runs.size())
                return std::nullopt;
            ++_inRun;
            return _runs[_run].sixtieths;
    }
    return 1;
}

int FrameLengths::FromWallClock() {
    using namespace std::chrono;
    constexpr auto kSixtieth = duration<double>(1.0 / 60.0);
    const double owed =
        duration<double>(steady_clock::now() - _origin) / kSixtieth - static_cast<double>(_stepped);
    const int sixtieths =
        std::clamp(static_cast<int>(std::lround(owed)), 1, game::ReplayFile::kMaxFrameSixtieths);
    _stepped += sixtieths;
    // What a stall leaves owed beyond this frame is forgotten, not caught up on.
    const double left = owed - sixtieths;
    if (left > 1)
        _origin += duration_cast<steady_clock::duration>(kSixtieth * std::floor(left));
    return sixtieths;
}

}  // namespace app
