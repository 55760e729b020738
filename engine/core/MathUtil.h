#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Math in the game's own conventions: a left-handed world with X right, Y up
// and Z forward, angles in degrees, Euler rotations applied Z, then X, then Y.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1.17549435e-38f;

float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Wraps into [0, length).
float Repeat(float t, float length);
// Shortest signed difference of two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
// Halves round to even: 10.5 -> 10, 11.5 -> 12.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
// Float to int conversion that saturates instead of overflowing.
int SaturatingToInt(double value);
float Sign(float value);
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);

// Trigonometry, exponentials and powers for everything that can reach the
// simulation: the same bits on every machine (engine/math). Angles in radians,
// like the C library's. Only drawing and sound may call the library directly.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float value);
float Acos(float value);
float Atan(float value);
float Atan2(float y, float x);
float Exp(float power);
float Log(float value);
float Pow(float base, float power);

}  // namespace Mathf

namespace Vector3 {

inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};

float Distance(const Vec3& a, const Vec3& b);
float Magnitude(const Vec3& v);
// Unit vector, or zero for a vector too short to normalise.
Vec3 Normalized(const Vec3& v);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
// Unsigned angle in degrees.
float Angle(const Vec3& from, const Vec3& to);
// Signed angle in degrees around axis.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

}  // namespace Vector3

namespace Quaternion {

inline const Quat identity{1, 0, 0, 0};

// Rotation of z degrees about Z, then x about X, then y about Y.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
// Euler angles of q, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Z along forward, Y as close to up as possible; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vector3::up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Component-wise blend along the shorter arc, normalised; t clamped to [0, 1].
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);
Quat Inverse(const Quat& q);
// Two rotations are equal when their dot product exceeds 1 - 1e-6.
bool Equal(const Quat& a, const Quat& b);

}  // namespace Quaternion

}  // namespace engine
