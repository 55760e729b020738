#pragma once

namespace game {

// The vibration patterns the game asks for (VLVibrate.Haptic), numbered as
// in the haptics library's own list.
enum class VlHapticTypes : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

}  // namespace game
