/*
 * These tests check that a haptic request reaches the device only when it has a pattern and the
 * player's setting is on, and that the patterns are short and strong enough to feel. The first
 * uses the fixture's recording device, the second reads the patterns directly.
 */
#include "game/audio/VLVibrate.h"

#include <gtest/gtest.h>

#include "tests/game/audio/AudioTestSupport.h"

namespace game::testing {
namespace {

TEST_F(AudioTest, VibrationPlaysThePatternOnlyWhileTheSettingIsOn) {
    GameManager* manager = CreateGameManager();
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
    VLVibrate::Haptic(VlHapticTypes::None);  // no pattern: the device is not called
    // Stops the test unless exactly one pattern was recorded, which also makes the index below
    // valid.
    ASSERT_EQ(haptics->played().size(), 1u);
    EXPECT_EQ(haptics->played()[0], VLVibrate::PatternOf(VlHapticTypes::MediumImpact));

    manager->data.setting.haptic = false;
    VLVibrate::Haptic(VlHapticTypes::Success);
    VLVibrate::Haptic(VlHapticTypes::HeavyImpact);
    // The count is still the one from before the setting went off, so neither later call added a
    // pattern.
    EXPECT_EQ(haptics->played().size(), 1u);
}

TEST(VLVibrate, EveryPatternIsAPlayableVibration) {
    // None is the excluded end of the range, so kinds with a pattern must be numbered below it.
    for (int value = static_cast<int>(VlHapticTypes::Selection);
         value < static_cast<int>(VlHapticTypes::None); ++value) {
        SCOPED_TRACE(value);
        const engine::HapticPattern pattern = VLVibrate::PatternOf(static_cast<VlHapticTypes>(value));
        ASSERT_FALSE(pattern.empty());
        float longest = 0;
        float total = 0;
        for (const engine::HapticPulse& pulse : pattern) {
            EXPECT_GE(pulse.strength, 0);
            EXPECT_LE(pulse.strength, 1);
            EXPECT_GT(pulse.duration, 0);
            // Despite its name, this keeps the greatest pulse strength, not a duration.
            longest = std::max(longest, pulse.strength);
            total += pulse.duration;
        }
        EXPECT_GT(longest, 0);   // something is felt
        EXPECT_LT(total, 0.5f);  // a tap, never a long buzz
    }
    EXPECT_TRUE(VLVibrate::PatternOf(VlHapticTypes::None).empty());
    EXPECT_TRUE(VLVibrate::PatternOf(static_cast<VlHapticTypes>(42)).empty());
}

}  // namespace
}  // namespace game::testing
