#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;  // fraction of the duration
    float expected;
};

// Reference values worked out by hand from the standard easing equations.
const EaseCase KnownPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.25f, 0.38268343f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.25f, 0.82322330f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.25f, 0.66143783f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InElastic, 0.5f, -0.05288374f},
    {Ease::InElastic, 0.9f, 0.34613985f},
    {Ease::OutElastic, 0.1f, 1.84613985f},
    {Ease::OutElastic, 0.5f, 0.97836626f},
    {Ease::InOutElastic, 0.25f, 0.02579667f},
    {Ease::InOutElastic, 0.75f, 1.00185778f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.09968184f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::Unset, 0.5f, 0.75f},  // plays as OutQuad
};

TEST(Ease, KnownPointsOfEveryCurve) {
    for (const EaseCase& point : KnownPoints) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(point.ease)) + " at " +
                     std::to_string(point.t));
        // A duration that is not a power of two, so time / duration carries rounding.
        const float duration = 0.7f;
        EXPECT_NEAR(EaseValue(point.ease, point.t * duration, duration), point.expected, 2e-6f);
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int value = static_cast<int>(Ease::Unset); value <= static_cast<int>(Ease::InOutFlash); ++value) {
        SCOPED_TRACE("ease " + std::to_string(value));
        const auto ease = static_cast<Ease>(value);
        for (float duration : {0.3f, 1.0f, 2.35f}) {
            EXPECT_EQ(EaseValue(ease, 0, duration), 0.0f);
            EXPECT_EQ(EaseValue(ease, duration, duration), 1.0f);
            EXPECT_EQ(EaseValue(ease, duration * 1.5f, duration), 1.0f);
        }
        // Nothing to wait for: already at the end.
        EXPECT_EQ(EaseValue(ease, 0, 0), 1.0f);
    }
}

TEST(Ease, FlashWithDefaultSettingsPlaysAsOneQuadFlash) {
    const std::pair<Ease, Ease> sameAs[] = {{Ease::Flash, Ease::Linear},
                                            {Ease::InFlash, Ease::InQuad},
                                            {Ease::OutFlash, Ease::OutQuad},
                                            {Ease::InOutFlash, Ease::InOutQuad}};
    for (const auto& [flash, plain] : sameAs) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(flash)));
        for (float t : {0.1f, 0.25f, 0.5f, 0.8f})
            EXPECT_NEAR(EaseValue(flash, t, 1), EaseValue(plain, t, 1), 1e-6f);
    }
}

TEST(Ease, FlashCountsWholeFlashesAndAnEvenCountEndsAtTheStart) {
    // Two flashes: up, then back down.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.25f, 1, 2.9f), 0.5f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 1, 2.9f), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.75f, 1, 2.9f), 0.5f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 1, 1, 2.9f), 0.0f, 1e-6f);
    // Three flashes end up; below one flash counts as one.
    EXPECT_NEAR(EaseValue(Ease::Flash, 1, 1, 3), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.4f, 1, 0.2f), 0.4f, 1e-6f);
    // A positive weight shrinks the later flashes of an even count: the second peak stays below 1.
    EXPECT_LT(EaseValue(Ease::Flash, 0.75f, 1, 4, 1), EaseValue(Ease::Flash, 0.25f, 1, 4, 1));
}

TEST(Ease, ElasticAndBackParameters) {
    // An amplitude below 1 counts as 1; the period is in seconds.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f, 1, 0.5f), 1.25f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f, 1, DefaultEaseOvershoot, 0.5f), 1.50016362f, 1e-5f);
    // The same curve over twice the time when the period scales with the duration.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.2f, 2, DefaultEaseOvershoot, 1.0f),
                EaseValue(Ease::OutElastic, 0.1f, 1, DefaultEaseOvershoot, 0.5f), 1e-5f);
    // No overshoot: OutBack never passes 1.
    for (float t = 0.05f; t < 1; t += 0.05f)
        EXPECT_LE(EaseValue(Ease::OutBack, t, 1, 0), 1.0f);
}

TEST(Ease, ValidNumbers) {
    EXPECT_TRUE(IsValidEase(0));
    EXPECT_TRUE(IsValidEase(35));
    EXPECT_FALSE(IsValidEase(36));
    EXPECT_FALSE(IsValidEase(-1));
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

}  // namespace
}  // namespace engine
