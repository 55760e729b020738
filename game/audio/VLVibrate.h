#pragma once

#include "engine/audio/Haptics.h"
#include "game/audio/VlHapticTypes.h"

namespace game {

// The game's vibration: plays a named pattern on the device's haptics (the
// phone's motor, or rumble in every connected game controller) when the
// player's vibration setting is on. Devices without patterns get nothing, not
// a plain buzz.
class VLVibrate {
public:
    // Plays the pattern of type through the current world's haptics when the
    // saved setting haptic is true (the default setting when no game manager
    // exists yet). None, or vibration off: no call reaches the device.
    static void Haptic(VlHapticTypes type);

    // The pulses of type; empty for None and for values outside the list.
    static engine::HapticPattern PatternOf(VlHapticTypes type);
};

}  // namespace game
