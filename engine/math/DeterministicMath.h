#pragma once

// The transcendental functions the simulation uses, computed by fixed
// algorithms in plain double arithmetic (no fused multiply-adds, no table or
// instruction the C library may pick per machine), so that the same inputs give
// the same bits on x86-64, ARM64 and WebAssembly. The C library's sinf, expf,
// powf... differ between architectures and even between CPUs of one
// architecture (glibc picks FMA variants at run time), which is enough to make
// a seeded game drift apart after a few seconds.
//
// Accuracy: within a few units in the last place of a double, so a float
// result is almost always the correctly rounded one. Special values (NaN,
// infinities, signed zeros) follow the C library's rules.
//
// Rendering and audio may keep the fast library functions: nothing they compute
// flows back into the simulation.
namespace engine::DeterministicMath {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Atan2(double y, double x);
double Exp(double x);
double Log(double x);
double Pow(double x, double y);

inline float Sin(float x) {
    return static_cast<float>(Sin(static_cast<double>(x)));
}
inline float Cos(float x) {
    return static_cast<float>(Cos(static_cast<double>(x)));
}
inline float Tan(float x) {
    return static_cast<float>(Tan(static_cast<double>(x)));
}
inline float Asin(float x) {
    return static_cast<float>(Asin(static_cast<double>(x)));
}
inline float Acos(float x) {
    return static_cast<float>(Acos(static_cast<double>(x)));
}
inline float Atan(float x) {
    return static_cast<float>(Atan(static_cast<double>(x)));
}
inline float Atan2(float y, float x) {
    return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Exp(float x) {
    return static_cast<float>(Exp(static_cast<double>(x)));
}
inline float Log(float x) {
    return static_cast<float>(Log(static_cast<double>(x)));
}
inline float Pow(float x, float y) {
    return static_cast<float>(Pow(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace engine::DeterministicMath

// The same functions for the physics library, whose scalar wrappers call these
// (see scripts/bullet/).
extern "C" {
float knock_deterministic_sinf(float x);
float knock_deterministic_cosf(float x);
float knock_deterministic_tanf(float x);
float knock_deterministic_asinf(float x);
float knock_deterministic_acosf(float x);
float knock_deterministic_atanf(float x);
float knock_deterministic_atan2f(float y, float x);
float knock_deterministic_expf(float x);
float knock_deterministic_logf(float x);
float knock_deterministic_powf(float x, float y);
}
