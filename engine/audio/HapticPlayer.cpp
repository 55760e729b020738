/*
 * Turns elapsed time into pulse changes: Start rewinds the clock and hands out the first pulse,
 * then Advance walks an index along the pattern.
 */
#include "engine/audio/HapticPlayer.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<HapticPulse> HapticPlayer::Start(HapticPattern pattern) {
    _pattern = std::move(pattern);
    _index = 0;
    _pulseStart = 0;
    _elapsed = 0;
    if (_pattern.empty())
        return std::nullopt;
    return _pattern.front();
}

std::optional<HapticPulse> HapticPlayer::Advance(float dt) {
    if (!playing())
        return std::nullopt;
    _elapsed += std::max(dt, 0.0f);
    const std::size_t before = _index;
    // With pulses of 0.1, 0.05 and 0.2 s, a first dt of 0.16 passes two and returns the third with
    // 0.19 s left.
    while (_index < _pattern.size() && _elapsed >= _pulseStart + _pattern[_index].duration) {
        _pulseStart += _pattern[_index].duration;
        ++_index;
    }
    if (_index == before || !playing())
        return std::nullopt;
    const HapticPulse& pulse = _pattern[_index];
    return HapticPulse{pulse.strength, _pulseStart + pulse.duration - _elapsed};
}

}  // namespace engine
