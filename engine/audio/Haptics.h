#pragma once

#include <vector>

namespace engine {

// One step of a vibration: strength in [0, 1] (0 is a pause) held for
// duration seconds.
struct HapticPulse {
    float strength = 0;
    float duration = 0;
    bool operator==(const HapticPulse&) const = default;
};

// A vibration as a sequence of pulses, played back to back.
using HapticPattern = std::vector<HapticPulse>;

// The device's vibration: the phone's motor, or rumble in game controllers.
// The game decides when to vibrate; this only plays what it is given.
class Haptics {
public:
    virtual ~Haptics() = default;

    // Plays pattern from now, cutting short any pattern still playing. An
    // empty pattern stops the vibration.
    virtual void Play(const HapticPattern& pattern) = 0;
    // Once a frame with the real (unscaled) frame time, to move patterns on.
    virtual void Update(float /*realDeltaTime*/) {}
};

// For machines without any vibration.
class NoHaptics final : public Haptics {
public:
    void Play(const HapticPattern&) override {}
};

}  // namespace engine
