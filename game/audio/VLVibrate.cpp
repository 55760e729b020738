/*
 * Turns a requested vibration type into a short list of strength and duration pulses and hands it
 * to the haptics of the current world's audio system. The player's setting is checked first, so
 * with vibration off neither the pattern nor the world is looked up.
 */
#include "game/audio/VLVibrate.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

bool VibrationOn() {
    const GameManager* manager = Singleton<GameManager>::Existing();
    return manager ? manager->data.setting.haptic : SettingData{}.haptic;
}

}  // namespace

engine::HapticPattern VLVibrate::PatternOf(VlHapticTypes type) {
    // Strength 0..1 and seconds: short taps for impacts, a rising double for
    // success, a falling double for warning, a stutter for failure.
    switch (type) {
        case VlHapticTypes::Selection:
            return {{0.3f, 0.02f}};
        case VlHapticTypes::Success:
            // A pulse of strength 0 is a pause: here 0.05 s at half strength, 0.08 s still, then
            // 0.08 s at full strength.
            return {{0.5f, 0.05f}, {0, 0.08f}, {1, 0.08f}};
        case VlHapticTypes::Warning:
            return {{1, 0.08f}, {0, 0.1f}, {0.5f, 0.05f}};
        case VlHapticTypes::Failure:
            return {{0.6f, 0.05f}, {0, 0.05f}, {0.6f, 0.05f}, {0, 0.05f}, {1, 0.1f}};
        case VlHapticTypes::LightImpact:
            return {{0.3f, 0.04f}};
        case VlHapticTypes::MediumImpact:
            return {{0.6f, 0.05f}};
        case VlHapticTypes::HeavyImpact:
            return {{1, 0.07f}};
        case VlHapticTypes::RigidImpact:
            return {{1, 0.03f}};
        case VlHapticTypes::SoftImpact:
            return {{0.4f, 0.08f}};
        case VlHapticTypes::None:
            break;
    }
    // None and values outside the list end here; Haptic takes the empty pattern as nothing to
    // play.
    return {};
}

void VLVibrate::Haptic(VlHapticTypes type) {
    if (!VibrationOn())
        return;
    const engine::HapticPattern pattern = PatternOf(type);
    engine::World* world = engine::World::CurrentOrNull();
    if (pattern.empty() || !world)
        return;
    world->System<engine::AudioSystem>().haptics().Play(pattern);
}

}  // namespace game
