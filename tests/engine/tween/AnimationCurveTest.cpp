#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, EaseInOutIsTheSmoothStepWithFlatEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f);
    // Outside the keys it holds the end values.
    EXPECT_EQ(curve.Evaluate(-2), 0.0f);
    EXPECT_EQ(curve.Evaluate(3), 1.0f);
}

TEST(AnimationCurve, ScaledEaseInOutAndLinear) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    EXPECT_NEAR(ease.Evaluate(2), 15, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(1.5f), 10 + 10 * 0.15625f, 1e-5f);
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_NEAR(line.Evaluate(1), 4, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3.5f), 9, 1e-5f);
}

TEST(AnimationCurve, KeysWithTangentsSortedAndStepped) {
    // Keys given out of order; the middle key has slope 2 on both sides.
    AnimationCurve curve({Keyframe{2, 0, 0, 0}, Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 2, 2}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys().front().time, 0);
    EXPECT_EQ(curve.EndTime(), 2);
    EXPECT_NEAR(curve.Evaluate(1), 1, 1e-6f);
    // Hermite at s = 0.5 of [0, 1]: 0.5 * v1 - 0.125 * slope1 = 0.25.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.25f, 1e-6f);
    // Just after the peak the slope carries it on upwards.
    EXPECT_GT(curve.Evaluate(1.01f), 1.0f);

    const float infinity = std::numeric_limits<float>::infinity();
    AnimationCurve steps({Keyframe{0, 3, 0, infinity}, Keyframe{1, 7, 0, 0}});
    EXPECT_EQ(steps.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(steps.Evaluate(1), 7.0f);
    EXPECT_EQ(steps.AddKey(Keyframe{0.5f, 5, 0, 0}), 1);
}

TEST(AnimationCurve, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 4, 1, 9).Evaluate(7), 4.0f);
}

}  // namespace
}  // namespace engine
