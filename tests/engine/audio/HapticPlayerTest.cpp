/*
 * Steps a haptic player through patterns of strength and duration pairs. Start returns the first
 * pulse, and Advance returns a pulse only when the time given moves playback into a new one, with
 * the duration still left of it.
 */
#include "engine/audio/HapticPlayer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

void ExpectPulse(const std::optional<HapticPulse>& actual, float strength, float duration) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->strength, strength, kTolerance);
    EXPECT_NEAR(actual->duration, duration, kTolerance);
}

TEST(HapticPlayer, TellsEachPulseOnceWithWhatIsLeftOfIt) {
    HapticPlayer player;
    // The pulses cover 0 to 0.1, 0.1 to 0.15 and 0.15 to 0.35 s.
    ExpectPulse(player.Start({{1, 0.1f}, {0, 0.05f}, {0.5f, 0.2f}}), 1, 0.1f);
    EXPECT_FALSE(player.Advance(0.05f).has_value());  // still the first pulse
    ExpectPulse(player.Advance(0.06f), 0, 0.04f);     // into the pause, 0.01 late
    // The time is now 0.16 s, so 0.35 - 0.16 = 0.19 s remain.
    ExpectPulse(player.Advance(0.05f), 0.5f, 0.19f);
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(player.Advance(0.5f).has_value());
    EXPECT_FALSE(player.playing());
}

TEST(HapticPlayer, PulsesShorterThanAFrameAreSkipped) {
    HapticPlayer player;
    player.Start({{1, 0.01f}, {0.3f, 0.01f}, {0.7f, 0.1f}});
    // The third pulse starts at 0.02 s; at 0.025 s it has 0.1 - 0.005 = 0.095 s left.
    ExpectPulse(player.Advance(0.025f), 0.7f, 0.095f);
}

TEST(HapticPlayer, ANewPatternCutsTheOldOneShort) {
    HapticPlayer player;
    player.Start({{1, 1}});
    player.Advance(0.5f);
    ExpectPulse(player.Start({{0.2f, 0.1f}}), 0.2f, 0.1f);
    EXPECT_FALSE(player.Advance(0.2f).has_value());
    EXPECT_FALSE(player.playing());

    // An empty pattern has no pulse to return and leaves nothing playing.
    EXPECT_FALSE(player.Start({}).has_value());
    EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace engine
