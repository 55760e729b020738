#pragma once

#include <cstddef>
#include <optional>

#include "engine/audio/Haptics.h"

namespace engine {

// Steps through a pattern on a clock, for devices that can only hold one
// strength for a while (controller rumble): it says when a new pulse begins
// and how much of it is left, so the device is told once per pulse.
class HapticPlayer {
public:
    // Begins pattern now; returns its first pulse (none for an empty pattern).
    std::optional<HapticPulse> Start(HapticPattern pattern);
    // Moves on by dt seconds. Returns the pulse now playing when it is not the
    // one returned last, with duration cut to what is left of it. Pulses
    // passed over entirely within dt are skipped.
    std::optional<HapticPulse> Advance(float dt);
    bool playing() const { return _index < _pattern.size(); }

private:
    HapticPattern _pattern;
    std::size_t _index = 0;
    float _pulseStart = 0;  // pattern time at which the current pulse began
    float _elapsed = 0;
};

}  // namespace engine
