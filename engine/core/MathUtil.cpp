/*
 * Scalar, vector and quaternion maths built in layers: the vector and rotation functions rest on
 * the Mathf helpers, whose trigonometry goes through DeterministicMath. Several functions test for
 * degenerate input, such as zero-length vectors or equal range ends, and return a fixed fallback
 * instead of dividing by zero. The state kept between calls is a per-thread memo of sines and
 * cosines used to build rotations.
 */
#include "engine/core/MathUtil.h"

#include "engine/core/StdCompat.h"
#include "engine/math/DeterministicMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace Mathf {

float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Works for descending ranges too: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0;
    return Clamp01((value - a) / (b - a));
}

// Returning target once it is within reach prevents overshoot. A negative maxDelta moves away from
// target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0)
        return 0;
    // floor rather than truncation makes negatives wrap upwards: -30 with length 360 gives -30 +
    // 360 = 330. The clamp absorbs rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Round(float value) {
    return std::nearbyint(value);
}  // default rounding mode: halves to even

// Casting NaN or an out-of-range value to int is undefined, so those are answered first: NaN gives
// 0 and 3e9 gives the largest int. Other values truncate towards zero, which is why callers round
// beforehand.
int SaturatingToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int RoundToInt(float value) {
    return SaturatingToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return SaturatingToInt(std::floor(value));
}
int CeilToInt(float value) {
    return SaturatingToInt(std::ceil(value));
}
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// The tolerance scales with the larger magnitude, about 0.001 at 1000. The tiny floor lets 0 equal
// 0 under the strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Sin(float radians) {
    return DeterministicMath::Sin(radians);
}
float Cos(float radians) {
    return DeterministicMath::Cos(radians);
}
float Tan(float radians) {
    return DeterministicMath::Tan(radians);
}
float Asin(float value) {
    return DeterministicMath::Asin(value);
}
float Acos(float value) {
    return DeterministicMath::Acos(value);
}
float Atan(float value) {
    return DeterministicMath::Atan(value);
}
float Atan2(float y, float x) {
    return DeterministicMath::Atan2(y, x);
}
float Exp(float power) {
    return DeterministicMath::Exp(power);
}
float Log(float value) {
    return DeterministicMath::Log(value);
}
float Pow(float base, float power) {
    return DeterministicMath::Pow(base, power);
}

}  // namespace Mathf

namespace Vector3 {

float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vec3& v) {
    return glm::length(v);
}

Vec3 Normalized(const Vec3& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + delta / distance * maxDistance;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
    float squared = glm::dot(planeNormal, planeNormal);
    if (squared < Mathf::Epsilon)
        return v;
    // Dividing by the squared length means the normal need not be a unit vector: (1, 2, 0) against
    // (0, 2, 0) leaves (1, 0, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / squared);
}

float Angle(const Vec3& from, const Vec3& to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the ratio just past 1, outside the domain of Acos.
    float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float unsignedAngle = Angle(from, to);
    // Parallel or opposite vectors have a zero cross product, and Sign(0) is 1, so opposite
    // vectors give +180.
    float sign = Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
    return unsignedAngle * sign;
}

}  // namespace Vector3

namespace Quaternion {

namespace {

// Sine and cosine of the angles asked for lately. The character motions turn
// every bone of every character through the same few constant angles frame
// after frame, and the deterministic functions cost far more than a look-up;
// a remembered answer is the very one they gave.
class SineCosineMemo {
public:
    void Of(float angle, float& sine, float& cosine) {
        const std::uint32_t bits = compat::BitCast<std::uint32_t>(angle);
        // The multiplication scatters the bits and the shift keeps the top 8, picking one of 256
        // slots. A colliding angle simply overwrites the slot.
        Entry& entry = _entries[(bits * 2654435761u) >> (32 - kBits)];
        // Comparing bits keeps 0 and -0 apart. The filled flag is needed because an empty slot's
        // zero bits would match angle 0.
        if (!entry.filled || entry.bits != bits) {
            entry = {bits, Mathf::Sin(angle), Mathf::Cos(angle), true};
        }
        sine = entry.sine;
        cosine = entry.cosine;
    }

private:
    static constexpr int kBits = 8;
    struct Entry {
        std::uint32_t bits = 0;
        float sine = 0;
        float cosine = 0;
        bool filled = false;
    };
    std::array<Entry, 1u << kBits> _entries{};
};

// The rotation of `radians` about a unit axis.
Quat FromAxisAngle(float radians, const Vec3& unitAxis) {
    // One memo per thread, so look-ups need no lock.
    static thread_local SineCosineMemo memo;
    float sine = 0;
    float cosine = 0;
    // A quaternion stores the sine and cosine of half the rotation angle.
    memo.Of(radians * 0.5f, sine, cosine);
    return Quat(cosine, unitAxis.x * sine, unitAxis.y * sine, unitAxis.z * sine);
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 unit = Vector3::Normalized(axis);
    if (unit == Vec3(0))
        return identity;
    return FromAxisAngle(degrees * Mathf::Deg2Rad, unit);
}

Quat Euler(float x, float y, float z) {
    // The three axes are unit vectors already: normalising them would give them back unchanged.
    return FromAxisAngle(y * Mathf::Deg2Rad, Vector3::up) *
           FromAxisAngle(x * Mathf::Deg2Rad, Vector3::right) *
           FromAxisAngle(z * Mathf::Deg2Rad, Vector3::forward);
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

static float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which must become 0.
    if (wrapped >= 360.0f)
        wrapped -= 360.0f;
    return wrapped;
}

Vec3 EulerAngles(const Quat& rotation) {
    Quat q = glm::normalize(rotation);
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float x, y, z;
    // Near 90 degrees of pitch, yaw and roll turn about the same line and cannot be told apart.
    if (std::fabs(sinX) < 0.99999f) {
        x = Mathf::Asin(sinX);
        y = Mathf::Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = Mathf::Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: roll folds into yaw.
        x = std::copysign(Mathf::Pi / 2, sinX);
        y = Mathf::Atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Vector3::Normalized(from);
    Vec3 b = Vector3::Normalized(to);
    if (a == Vec3(0) || b == Vec3(0))
        return identity;
    float cosine = glm::dot(a, b);
    if (cosine > 0.999999f)
        return identity;
    // Opposite vectors have no usable cross product, so any perpendicular axis serves for the half
    // turn; Y replaces X when a lies along X.
    if (cosine < -0.999999f) {
        Vec3 axis = glm::cross(Vector3::right, a);
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(Vector3::up, a);
        return FromAxisAngle(Mathf::Pi, glm::normalize(axis));
    }
    Vec3 axis = glm::cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised: X to Y gives (1, 0, 0, 1), a 90
    // degree turn about Z.
    Quat q(1.0f + cosine, axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 z = Vector3::Normalized(forward);
    if (z == Vec3(0))
        return identity;
    Vec3 x = glm::cross(up, z);
    // With up parallel to forward there is no sideways axis, so the shortest turn from Z is used.
    if (glm::dot(x, x) < 1e-10f)
        return FromToRotation(Vector3::forward, z);
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping the sign picks the shorter way round.
    Quat target = glm::dot(a, b) < 0 ? -b : b;
    Quat blended(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                 a.z + (target.z - a.z) * t);
    return glm::normalize(blended);
}

// Spherical blend along the shorter arc, as glm's slerp, on the deterministic
// functions.
static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat target = b;
    float cosine = glm::dot(a, b);
    if (cosine < 0) {
        target = -b;
        cosine = -cosine;
    }
    // For nearly equal rotations Sin(angle) approaches zero, so a linear blend avoids dividing by
    // it.
    if (cosine > 1.0f - std::numeric_limits<float>::epsilon()) {
        return Quat(Mathf::LerpUnclamped(a.w, target.w, t), Mathf::LerpUnclamped(a.x, target.x, t),
                    Mathf::LerpUnclamped(a.y, target.y, t), Mathf::LerpUnclamped(a.z, target.z, t));
    }
    const float angle = Mathf::Acos(cosine);
    return (Mathf::Sin((1.0f - t) * angle) * a + Mathf::Sin(t * angle) * target) / Mathf::Sin(angle);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Angle(const Quat& a, const Quat& b) {
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Differences below about
    // 0.16 degrees read as 0, which makes RotateTowards finish exactly on its target.
    return dot > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0)
        return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3. The cap at 1 prevents overshoot,
    // while a negative limit turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) {
    return glm::inverse(q);
}

bool Equal(const Quat& a, const Quat& b) {
    return glm::dot(a, b) > 1.0f - 1e-6f;
}

}  // namespace Quaternion

}  // namespace engine
