/*
 * Compares the functions of DeterministicMath with the C library for closeness and for special
 * values, and then pins their exact bits. Closeness is measured in units in the last place, over
 * even samples for the functions of one argument and over a grid for Pow and Atan2. A separate
 * sweep checks that float sines come out as the rounded exact ones nearly everywhere. The last
 * test folds many results into one digest, so a single changed bit in them shows up.
 */
#include "engine/math/DeterministicMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace dm = engine::DeterministicMath;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Distance in units of the last place between two doubles of the same sign.
double UlpDistance(double a, double b) {
    // Answers equal infinities, for which the spacing below would be NaN, and treats 0 and -0 as
    // the same.
    if (a == b) {
        return 0;
    }
    // The gap from b to the next double upwards. For b = 1 it is 2^-52, so a = 1 + 3 * 2^-52 gives
    // a distance of 3.
    const double scale = std::fabs(std::nextafter(b, kInf) - b);
    return std::fabs(a - b) / scale;
}

// One row of the comparison table. The calls are wrapped in lambdas because std::sin and the like
// are overloaded and cannot be stored by name alone.
struct Function {
    const char* name;
    std::function<double(double)> ours;
    std::function<double(double)> library;
    double from;
    double to;
};

}  // namespace

// Against the host's C library over each function's range: a few units in the
// last place of a double, so results rounded to float agree with a correctly
// rounded float function.
TEST(DeterministicMathTest, AgreesWithTheLibraryToAFewUnitsInTheLastPlace) {
    const std::vector<Function> functions = {
        {"sin", [](double x) { return dm::Sin(x); }, [](double x) { return std::sin(x); }, -200.0, 200.0},
        {"cos", [](double x) { return dm::Cos(x); }, [](double x) { return std::cos(x); }, -200.0, 200.0},
        {"tan", [](double x) { return dm::Tan(x); }, [](double x) { return std::tan(x); }, -1.5, 1.5},
        {"asin", [](double x) { return dm::Asin(x); }, [](double x) { return std::asin(x); }, -1.0, 1.0},
        {"acos", [](double x) { return dm::Acos(x); }, [](double x) { return std::acos(x); }, -1.0, 1.0},
        {"atan", [](double x) { return dm::Atan(x); }, [](double x) { return std::atan(x); }, -50.0, 50.0},
        {"exp", [](double x) { return dm::Exp(x); }, [](double x) { return std::exp(x); }, -80.0, 80.0},
        {"log", [](double x) { return dm::Log(x); }, [](double x) { return std::log(x); }, 1e-6, 1e6},
    };
    // The odd count puts samples on both ends and in the middle. For sine that is a step of 0.002
    // from -200 to 200, with a sample at or next to 0.
    constexpr int kSamples = 200001;
    for (const Function& function : functions) {
        SCOPED_TRACE(function.name);
        double worst = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            const double x = function.from + (function.to - function.from) * sample / (kSamples - 1);
            const double expected = function.library(x);
            const double actual = function.ours(x);
            // Near a zero of the function a relative error means nothing: compare absolutely there.
            if (std::fabs(expected) < 1e-12) {
                ASSERT_NEAR(actual, expected, 1e-15) << "x = " << x;
                continue;
            }
            worst = std::max(worst, UlpDistance(actual, expected));
        }
        // One step of a float is 2^29 steps of a double, so an error of 8 reaches a float result
        // only when the exact value lies almost halfway between two floats.
        EXPECT_LE(worst, 8.0);
    }
}

TEST(DeterministicMathTest, PowAndAtan2AgreeWithTheLibraryOverAGrid) {
    double worstPow = 0;
    double worstAtan2 = 0;
    for (int i = -60; i <= 60; ++i) {
        for (int j = -60; j <= 60; ++j) {
            const double y = i * 0.37;
            const double x = j * 0.53;
            // atan2 of two zeros is decided by their signs alone and is checked with the special
            // values.
            if (x != 0 || y != 0) {
                worstAtan2 = std::max(worstAtan2, UlpDistance(dm::Atan2(y, x), std::atan2(y, x)));
            }
            // Keeps the base above zero, from 0.01 to about 31.8: a negative base with a
            // fractional power is NaN, and no distance can be taken from that.
            const double base = std::fabs(x) + 0.01;
            const double power = y * 0.25;
            worstPow = std::max(worstPow, UlpDistance(dm::Pow(base, power), std::pow(base, power)));
        }
    }
    EXPECT_LE(worstAtan2, 8.0);
    // pow goes through exp(y log x): its error grows with |y log x| (under 60 here).
    EXPECT_LE(worstPow, 64.0);
}

TEST(DeterministicMathTest, FloatResultsAreTheCorrectlyRoundedOnesAlmostEverywhere) {
    int differing = 0;
    int total = 0;
    for (float x = -10.0f; x <= 10.0f; x += 0.000731f) {
        ++total;
        const float ours = dm::Sin(x);
        // The sine is taken in double and rounded once, which gives a better reference than the
        // library's float sine, itself free to be off.
        const float exact = static_cast<float>(std::sin(static_cast<double>(x)));
        if (ours != exact) {
            ++differing;
            // Stepping once from ours towards exact must land on it, so the two are neighbouring
            // floats.
            EXPECT_EQ(std::nextafter(ours, exact), exact) << "more than one float apart at " << x;
        }
    }
    // About 27,360 values are sampled, so some 26 of them may differ.
    EXPECT_LT(differing, total / 1000);
}

TEST(DeterministicMathTest, SpecialValuesFollowTheCLibrary) {
    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    // Where the C standard gives an exact result it is written out. Where the result is a rounded
    // multiple of pi it is taken from the library.
    const Case cases[] = {
        {"sin(-0)", dm::Sin(-0.0), -0.0},
        {"sin(inf)", dm::Sin(kInf), kNaN},
        {"cos(nan)", dm::Cos(kNaN), kNaN},
        {"atan(inf)", dm::Atan(kInf), std::atan(kInf)},
        {"atan(-inf)", dm::Atan(-kInf), std::atan(-kInf)},
        {"atan2(0, -0)", dm::Atan2(0.0, -0.0), std::atan2(0.0, -0.0)},
        {"atan2(-0, -1)", dm::Atan2(-0.0, -1.0), std::atan2(-0.0, -1.0)},
        {"atan2(-0, 1)", dm::Atan2(-0.0, 1.0), -0.0},
        {"atan2(1, 0)", dm::Atan2(1.0, 0.0), std::atan2(1.0, 0.0)},
        {"atan2(inf, -inf)", dm::Atan2(kInf, -kInf), std::atan2(kInf, -kInf)},
        {"atan2(-1, -inf)", dm::Atan2(-1.0, -kInf), std::atan2(-1.0, -kInf)},
        {"asin(1.5)", dm::Asin(1.5), kNaN},
        {"acos(-1)", dm::Acos(-1.0), std::acos(-1.0)},
        {"exp(-inf)", dm::Exp(-kInf), 0.0},
        {"exp(1000)", dm::Exp(1000.0), kInf},
        {"exp(-1000)", dm::Exp(-1000.0), 0.0},
        {"log(0)", dm::Log(0.0), -kInf},
        {"log(-1)", dm::Log(-1.0), kNaN},
        {"log(inf)", dm::Log(kInf), kInf},
        {"pow(nan, 0)", dm::Pow(kNaN, 0.0), 1.0},
        {"pow(1, nan)", dm::Pow(1.0, kNaN), 1.0},
        {"pow(-2, 3)", dm::Pow(-2.0, 3.0), -8.0},
        {"pow(-2, 0.5)", dm::Pow(-2.0, 0.5), kNaN},
        {"pow(-0, -1)", dm::Pow(-0.0, -1.0), -kInf},
        {"pow(0, 2)", dm::Pow(0.0, 2.0), 0.0},
        {"pow(0.5, inf)", dm::Pow(0.5, kInf), 0.0},
        {"pow(2, -inf)", dm::Pow(2.0, -kInf), 0.0},
        {"pow(-1, inf)", dm::Pow(-1.0, kInf), 1.0},
        {"pow(-inf, 3)", dm::Pow(-kInf, 3.0), -kInf},
        {"pow(2, 10)", dm::Pow(2.0, 10.0), 1024.0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A NaN compares unequal to everything, itself included, so it needs its own check.
        if (std::isnan(testCase.expected)) {
            EXPECT_TRUE(std::isnan(testCase.actual));
        } else {
            EXPECT_EQ(testCase.actual, testCase.expected);
            // 0.0 == -0.0 holds, so the comparison above would let a wrong zero through. atan2(-0,
            // 1) must be -0, and sin(-0) must keep its sign.
            EXPECT_EQ(std::signbit(testCase.actual), std::signbit(testCase.expected));
        }
    }
}

// The point of the module: these bits are the same on every machine and every
// build. A change of the digest is a change of every seeded game on purpose.
TEST(DeterministicMathTest, ResultsArePinnedBitForBit) {
    std::uint64_t digest = 1469598103934665603ull;
    // Works on the bits, not the value, so 0 and -0 count as different. The unsigned product wraps
    // the same way everywhere. Each step depends on the one before, so changing the order of the
    // calls changes the digest as much as changing a result.
    auto mix = [&digest](float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        digest = (digest ^ bits) * 1099511628211ull;
    };
    for (int sample = 0; sample < 20000; ++sample) {
        // Computed afresh from the sample number, so rounding errors do not add up over the loop.
        // It runs from -50 to 49.995.
        const float x = -50.0f + sample * 0.005f;
        mix(dm::Sin(x));
        mix(dm::Cos(x));
        // The second argument falls from 6.5 to about -3.5 and changes sign at x = 15, so both
        // half planes are covered.
        mix(dm::Atan2(x, 1.5f - x * 0.1f));
        mix(dm::Exp(x * 0.5f));
        mix(dm::Pow(0.95f, x));
        // The offset keeps the argument above zero when x is 0. Below, x / 50 stays within [-1, 1]
        // for asin and acos, and x * 0.02 keeps tan away from its poles.
        mix(dm::Log(std::fabs(x) + 0.001f));
        mix(dm::Asin(x / 50.0f));
        mix(dm::Acos(x / 50.0f));
        mix(dm::Tan(x * 0.02f));
        mix(dm::Atan(x));
    }
    // A failure prints the new digest, which is the number to pin when a change of results is
    // intended.
    EXPECT_EQ(digest, 1397569870930396488ull) << "digest " << digest;
}
