#include "engine/math/DeterministicMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Only operations that IEEE 754 rounds exactly are used here (+, -, *, /,
// sqrt, and the exact scalings frexp/ldexp/nearbyint/floor/copysign), each
// evaluated in a fixed order: the build forbids contracting them into fused
// multiply-adds, so every machine performs the same roundings.
namespace engine::DeterministicMath {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kQuarterPi = 7.85398163397448278999e-01;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 in three parts whose products with a quadrant count stay exact, so the
// reduced argument keeps its accuracy for every angle a game meets.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.44269504088896338700e+00;
constexpr double kTanEighthPi = 4.14213562373095034000e-01;
constexpr double kSqrtHalf = 7.07106781186547572737e-01;
constexpr double kTwoToThe53 = 9007199254740992.0;

// Horner's rule over coefficients given from the highest power down.
template <int N>
double Horner(const double (&coefficients)[N], double x) {
    double sum = coefficients[0];
    for (int index = 1; index < N; ++index) {
        sum = sum * x + coefficients[index];
    }
    return sum;
}

// sin(r) for |r| <= pi/4: Taylor terms up to r^19, far below a double's last place.
double SinKernel(double r) {
    static constexpr double odd[] = {-1.0 / 121645100408832000.0,
                                     1.0 / 355687428096000.0,
                                     -1.0 / 1307674368000.0,
                                     1.0 / 6227020800.0,
                                     -1.0 / 39916800.0,
                                     1.0 / 362880.0,
                                     -1.0 / 5040.0,
                                     1.0 / 120.0,
                                     -1.0 / 6.0,
                                     1.0};
    const double r2 = r * r;
    return r * Horner(odd, r2);
}

// cos(r) for |r| <= pi/4: Taylor terms up to r^20.
double CosKernel(double r) {
    static constexpr double even[] = {1.0 / 2432902008176640000.0,
                                      -1.0 / 6402373705728000.0,
                                      1.0 / 20922789888000.0,
                                      -1.0 / 87178291200.0,
                                      1.0 / 479001600.0,
                                      -1.0 / 3628800.0,
                                      1.0 / 40320.0,
                                      -1.0 / 720.0,
                                      1.0 / 24.0,
                                      -1.0 / 2.0,
                                      1.0};
    return Horner(even, r * r);
}

// Splits x into r in [-pi/4, pi/4] and the quarter turn (0..3) it lies in.
double ReduceQuarterTurns(double x, int& quadrant) {
    const double turns = std::nearbyint(x * kTwoOverPi);
    const double r = ((x - turns * kHalfPi1) - turns * kHalfPi2) - turns * kHalfPi3;
    if (std::fabs(turns) < kTwoToThe53) {
        // A whole number below 2^53 converts exactly; its two lowest bits in two's complement are
        // the quarter turn, negative counts included (-1 is 3), as fmod would give but without its cost.
        quadrant = static_cast<int>(static_cast<std::int64_t>(turns) & 3);
    } else {
        const double wrapped = std::fmod(turns, 4.0);
        quadrant = static_cast<int>(wrapped < 0 ? wrapped + 4.0 : wrapped);
    }
    return r;
}

// atan(u) for |u| <= tan(pi/8): the alternating odd series up to u^51.
double AtanKernel(double u) {
    static constexpr double series[] = {
        -1.0 / 51, 1.0 / 49,  -1.0 / 47, 1.0 / 45,  -1.0 / 43, 1.0 / 41,  -1.0 / 39, 1.0 / 37,  -1.0 / 35,
        1.0 / 33,  -1.0 / 31, 1.0 / 29,  -1.0 / 27, 1.0 / 25,  -1.0 / 23, 1.0 / 21,  -1.0 / 19, 1.0 / 17,
        -1.0 / 15, 1.0 / 13,  -1.0 / 11, 1.0 / 9,   -1.0 / 7,  1.0 / 5,   -1.0 / 3,  1.0};
    return u * Horner(series, u * u);
}

// atan(t) for 0 <= t <= 1.
double AtanUnit(double t) {
    if (t <= kTanEighthPi) {
        return AtanKernel(t);
    }
    return kQuarterPi + AtanKernel((t - 1.0) / (t + 1.0));
}

// x^n by repeated squaring, for the small whole powers games use (squares,
// cubes): exact where the C library's pow is, which exp(n log x) would not be.
double WholePower(double x, int n) {
    double result = 1.0;
    double square = x;
    for (int remaining = n < 0 ? -n : n; remaining > 0; remaining /= 2) {
        if (remaining % 2 == 1) {
            result *= square;
        }
        square *= square;
    }
    return n < 0 ? 1.0 / result : result;
}

bool IsOddInteger(double y) {
    if (std::floor(y) != y || std::fabs(y) >= kTwoToThe53) {
        return false;
    }
    return std::fmod(y, 2.0) != 0.0;
}

}  // namespace

double Sin(double x) {
    if (!std::isfinite(x)) {
        return kNaN;
    }
    if (x == 0.0) {
        return x;  // keeps the sign of zero
    }
    int quadrant = 0;
    const double r = ReduceQuarterTurns(x, quadrant);
    switch (quadrant) {
        case 0:
            return SinKernel(r);
        case 1:
            return CosKernel(r);
        case 2:
            return -SinKernel(r);
        default:
            return -CosKernel(r);
    }
}

double Cos(double x) {
    if (!std::isfinite(x)) {
        return kNaN;
    }
    int quadrant = 0;
    const double r = ReduceQuarterTurns(x, quadrant);
    switch (quadrant) {
        case 0:
            return CosKernel(r);
        case 1:
            return -SinKernel(r);
        case 2:
            return -CosKernel(r);
        default:
            return SinKernel(r);
    }
}

double Tan(double x) {
    if (!std::isfinite(x)) {
        return kNaN;
    }
    if (x == 0.0) {
        return x;
    }
    int quadrant = 0;
    const double r = ReduceQuarterTurns(x, quadrant);
    const double sine = SinKernel(r);
    const double cosine = CosKernel(r);
    return (quadrant % 2 == 0) ? sine / cosine : -cosine / sine;
}

double Atan(double x) {
    if (std::isnan(x)) {
        return x;
    }
    const double magnitude = std::fabs(x);
    const double angle = magnitude <= 1.0 ? AtanUnit(magnitude) : kHalfPi - AtanUnit(1.0 / magnitude);
    return std::copysign(angle, x);
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return kNaN;
    }
    if (y == 0.0) {
        // atan2(±0, +x) = ±0 and atan2(±0, -x) = ±pi, the sign of x read from its bit.
        return std::signbit(x) ? std::copysign(kPi, y) : std::copysign(0.0, y);
    }
    if (std::isinf(x)) {
        if (std::isinf(y)) {
            return std::copysign(x > 0 ? kQuarterPi : 3.0 * kQuarterPi, y);
        }
        return x > 0 ? std::copysign(0.0, y) : std::copysign(kPi, y);
    }
    if (x == 0.0 || std::isinf(y)) {
        return std::copysign(kHalfPi, y);
    }
    const double angle = Atan(std::fabs(y / x));
    return std::copysign(x > 0 ? angle : kPi - angle, y);
}

double Asin(double x) {
    if (!(std::fabs(x) <= 1.0)) {
        return kNaN;
    }
    return Atan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

double Acos(double x) {
    if (!(std::fabs(x) <= 1.0)) {
        return kNaN;
    }
    return Atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

double Exp(double x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x > 709.782712893384) {
        return kInfinity;
    }
    if (x < -745.1332191019412) {
        return 0.0;
    }
    const double halvings = std::nearbyint(x * kInvLn2);
    const double r = (x - halvings * kLn2Hi) - halvings * kLn2Lo;
    // Taylor terms of e^r up to r^17 for |r| <= ln2/2.
    static constexpr double terms[] = {1.0 / 355687428096000.0,
                                       1.0 / 20922789888000.0,
                                       1.0 / 1307674368000.0,
                                       1.0 / 87178291200.0,
                                       1.0 / 6227020800.0,
                                       1.0 / 479001600.0,
                                       1.0 / 39916800.0,
                                       1.0 / 3628800.0,
                                       1.0 / 362880.0,
                                       1.0 / 40320.0,
                                       1.0 / 5040.0,
                                       1.0 / 720.0,
                                       1.0 / 120.0,
                                       1.0 / 24.0,
                                       1.0 / 6.0,
                                       1.0 / 2.0,
                                       1.0,
                                       1.0};
    const int exponent = static_cast<int>(halvings);
    // Two scalings, so a result near the subnormal range is rounded once, not overflowed.
    const double value = Horner(terms, r);
    return std::ldexp(std::ldexp(value, exponent / 2), exponent - exponent / 2);
}

double Log(double x) {
    if (std::isnan(x) || x < 0.0) {
        return kNaN;
    }
    if (x == 0.0) {
        return -kInfinity;
    }
    if (std::isinf(x)) {
        return x;
    }
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < kSqrtHalf) {
        mantissa *= 2.0;
        exponent -= 1;
    }
    // log(m) = 2 atanh(s) with s = (m - 1) / (m + 1), |s| <= 0.172.
    const double s = (mantissa - 1.0) / (mantissa + 1.0);
    static constexpr double series[] = {2.0 / 29, 2.0 / 27, 2.0 / 25, 2.0 / 23, 2.0 / 21,
                                        2.0 / 19, 2.0 / 17, 2.0 / 15, 2.0 / 13, 2.0 / 11,
                                        2.0 / 9,  2.0 / 7,  2.0 / 5,  2.0 / 3,  2.0};
    const double logMantissa = s * Horner(series, s * s);
    const double e = exponent;
    return e * kLn2Hi + (e * kLn2Lo + logMantissa);
}

double Pow(double x, double y) {
    if (y == 0.0 || x == 1.0) {
        return 1.0;
    }
    if (std::isnan(x) || std::isnan(y)) {
        return kNaN;
    }
    if (std::isfinite(x) && std::floor(y) == y && std::fabs(y) <= 64.0) {
        return WholePower(x, static_cast<int>(y));
    }
    const bool oddPower = IsOddInteger(y);
    if (x < 0.0 && std::isfinite(x) && std::floor(y) != y && std::isfinite(y)) {
        return kNaN;
    }
    if (x == -1.0 && std::isinf(y)) {
        return 1.0;
    }
    const double magnitude = std::fabs(x);
    double result = 0.0;
    if (magnitude == 0.0) {
        result = y < 0.0 ? kInfinity : 0.0;
    } else if (std::isinf(y)) {
        result = (magnitude > 1.0) == (y > 0.0) ? kInfinity : 0.0;
    } else {
        result = Exp(y * Log(magnitude));
    }
    return (std::signbit(x) && oddPower) ? -result : result;
}

}  // namespace engine::DeterministicMath

namespace dm = engine::DeterministicMath;

extern "C" {
float knock_deterministic_sinf(float x) {
    return dm::Sin(x);
}
float knock_deterministic_cosf(float x) {
    return dm::Cos(x);
}
float knock_deterministic_tanf(float x) {
    return dm::Tan(x);
}
float knock_deterministic_asinf(float x) {
    return dm::Asin(x);
}
float knock_deterministic_acosf(float x) {
    return dm::Acos(x);
}
float knock_deterministic_atanf(float x) {
    return dm::Atan(x);
}
float knock_deterministic_atan2f(float y, float x) {
    return dm::Atan2(y, x);
}
float knock_deterministic_expf(float x) {
    return dm::Exp(x);
}
float knock_deterministic_logf(float x) {
    return dm::Log(x);
}
float knock_deterministic_powf(float x, float y) {
    return dm::Pow(x, y);
}
}
