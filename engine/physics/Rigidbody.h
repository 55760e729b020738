#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <cstdint>

namespace engine {

namespace detail {
class Simulation;
struct BodySlot;
}  // namespace detail

// How a force given to a Rigidbody is applied at the next step.
enum class ForceMode {
    Force,           // newtons over the step: dv = force * dt / mass
    Acceleration,    // metres per second squared over the step, whatever the mass: dv = force * dt
    Impulse,         // newton-seconds at once: dv = force / mass
    VelocityChange,  // metres per second at once, whatever the mass: dv = force
};

// Axes along or about which a body does not move (bit values as authored).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

// A world pose (no scale).
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// A rigid body: makes its game object (and the colliders on it and below it
// that have no body of their own) move under gravity, forces and contacts.
//
// - Dynamic (the default): the physics step moves the object and writes its
//   world pose back to the transform after every step. Moving the transform
//   from code teleports the body (its velocity is kept).
// - Kinematic: forces, contacts and joints do not move it; it follows its
//   transform (set by code or tweens) at every step and pushes dynamic
//   bodies on the way. A body that has just become kinematic takes its new
//   pose without pushing; a body that has just become dynamic starts at rest.
//
// Forces, impulses and explosions take effect at the next physics step:
// velocity() read straight after AddForce still shows the old value.
// Velocities set directly apply at once. Units: metres, seconds, kilograms;
// angular velocity in radians per second.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    // Clamped to at least 1e-7 kg.
    void SetMass(float value);
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    // Linear and angular damping per second (0 = none): speed falls by about
    // that fraction of itself each second.
    float drag() const { return _drag; }
    void SetDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    // World axes the body may not move along or turn about. Characters freeze
    // all rotation to stay upright; code may still turn them.
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints value);
    void SetFreezeRotation(bool value);

    // World velocity of the centre of mass, metres per second. Setting it on a
    // kinematic body does nothing.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& value);
    // World angular velocity, radians per second.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& value);

    // The object's world pose (its transform).
    Vec3 position() const;
    Quat rotation() const;
    // The centre of mass in the object's frame (rotation, not scale), from the
    // volumes of its solid colliders; zero without colliders.
    Vec3 centerOfMass() const;
    Vec3 worldCenterOfMass() const;

    // Adds a force at the centre of mass for the next step. No effect on a
    // kinematic body or one that is not in the physics world.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Adds a force at a world point: it also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // Adds a torque (world axis, newton-metres; for the impulse modes newton-metre-seconds).
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // An explosion of the given force at position:
    //   p     = the point of the body's solid colliders nearest to position
    //           (the centre of mass when position is inside one, or without colliders)
    //   d     = |p - position|; nothing when radius > 0 and d > radius
    //   scale = radius > 0 ? 1 - d / radius : 1
    //   dir   = normalize(p - (position - (0, upwardsModifier, 0)))  (+Y when zero)
    //   AddForceAtPosition(dir * force * scale, p, mode)
    // The poses used are those of the transforms at the time of the call.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // The pose to draw between physics steps: blends the pose before the last
    // step (alpha 0) with the pose after it (alpha 1, the transform). The
    // renderer passes alpha = (Time.time - Time.fixedTime) / fixedDeltaTime,
    // clamped to [0, 1]. Once the transform has been moved since the step
    // (a teleport), the transform's pose is returned unblended.
    Pose InterpolatedPose(float alpha) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::Simulation;

    // Every setting change calls this: the physics world rebuilds the body.
    void BodyChanged();

    detail::BodySlot* _slot = nullptr;  // set while the body is in a physics world
    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vec3 _velocity{0, 0, 0};         // held while the body is out of the world
    Vec3 _angularVelocity{0, 0, 0};  // held while the body is out of the world
};

}  // namespace engine
