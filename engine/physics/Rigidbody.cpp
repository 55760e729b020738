/*
 * Holds the settings of one simulated body and turns calls on it into work for the physics
 * simulation. Almost everything hinges on the slot pointer: while it is set, setting changes are
 * passed on, velocities are read from and written to the Bullet body, and forces are handed over
 * for the next step. Without a slot, settings and velocities stay in the fields and forces are
 * dropped. Explosions reduce to a force at a point, which in turn reduces to a linear part plus a
 * turning part about the centre of mass.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/Simulation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Zero and negative masses are raised to this, so dividing by the mass stays finite for them.
constexpr float SmallestMass = 1e-7f;

}  // namespace

// A body still registered must leave the simulation before its memory goes; one without a slot has
// nothing to undo.
Rigidbody::~Rigidbody() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

// There is no slot yet, so the simulation is reached through the world here, not through the slot
// as elsewhere.
void Rigidbody::OnEnable() {
    world().System<PhysicsWorld>().simulation().Register(*this);
}

void Rigidbody::OnDisable() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

void Rigidbody::SetMass(float value) {
    _mass = std::max(value, SmallestMass);
    BodyChanged();
}

void Rigidbody::SetKinematic(bool value) {
    if (_isKinematic == value)
        return;
    _isKinematic = value;
    // Clears the held velocities before the change is announced, so that a body turning dynamic
    // does not pick up an old speed from them.
    if (!value)
        _velocity = _angularVelocity = Vec3(0);
    BodyChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    if (_useGravity == value)
        return;
    _useGravity = value;
    BodyChanged();
}

void Rigidbody::SetDrag(float value) {
    _drag = std::max(value, 0.0f);
    BodyChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    _angularDrag = std::max(value, 0.0f);
    BodyChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (_constraints == value)
        return;
    _constraints = value;
    BodyChanged();
}

void Rigidbody::SetFreezeRotation(bool value) {
    const auto bits = static_cast<std::uint32_t>(_constraints);
    const auto rotation = static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation);
    // Touches only the three rotation bits and keeps position freezes: FreezePositionY (4) becomes
    // 116 when set and 4 again when cleared. Clearing also removes a freeze on a single rotation
    // axis.
    SetConstraints(static_cast<RigidbodyConstraints>(value ? bits | rotation : bits & ~rotation));
}

void Rigidbody::BodyChanged() {
    if (_slot)
        detail::Simulation::Of(*_slot).BodyChanged(*this);
}

Vec3 Rigidbody::velocity() const {
    if (_slot) {
        // BulletBody takes a non-const reference, hence the cast; nothing is changed through it
        // here. If it gives null, the held value answers.
        if (const btRigidBody* body =
                detail::Simulation::Of(*_slot).BulletBody(const_cast<Rigidbody&>(*this))) {
            return detail::FromBullet(body->getLinearVelocity());
        }
    }
    return _velocity;
}

void Rigidbody::SetVelocity(const Vec3& value) {
    if (_isKinematic)
        return;
    if (_slot) {
        if (btRigidBody* body = detail::Simulation::Of(*_slot).BulletBody(*this)) {
            body->setLinearVelocity(detail::ToBullet(value));
            // The held value is left as it was, since reads prefer the Bullet body while there is
            // one.
            return;
        }
    }
    _velocity = value;
}

Vec3 Rigidbody::angularVelocity() const {
    if (_slot) {
        if (const btRigidBody* body =
                detail::Simulation::Of(*_slot).BulletBody(const_cast<Rigidbody&>(*this))) {
            return detail::FromBullet(body->getAngularVelocity());
        }
    }
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (_isKinematic)
        return;
    if (_slot) {
        if (btRigidBody* body = detail::Simulation::Of(*_slot).BulletBody(*this)) {
            body->setAngularVelocity(detail::ToBullet(value));
            return;
        }
    }
    _angularVelocity = value;
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

Quat Rigidbody::rotation() const {
    return transform().rotation();
}

Vec3 Rigidbody::centerOfMass() const {
    return _slot ? detail::Simulation::Of(*_slot).CenterOfMass(const_cast<Rigidbody&>(*this)) : Vec3(0);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // Scale is not applied, because the offset already includes it and needs only the rotation.
    return position() + rotation() * centerOfMass();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!_slot || _isKinematic)
        return;
    detail::Simulation& simulation = detail::Simulation::Of(*_slot);
    switch (mode) {
        case ForceMode::Force:
            simulation.AddForce(*this, force, Vec3(0));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels the later division: 10 m/s² on a 2 kg body is passed
            // as 20 N, which again gives 10 m/s².
            simulation.AddForce(*this, force * _mass, Vec3(0));
            break;
        case ForceMode::Impulse:
            simulation.AddImpulse(*this, force, Vec3(0));
            break;
        case ForceMode::VelocityChange:
            simulation.AddImpulse(*this, force * _mass, Vec3(0));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (!_slot || _isKinematic)
        return;
    detail::Simulation& simulation = detail::Simulation::Of(*_slot);
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const Vec3 scaled = massless ? force * _mass : force;
    // Lever arm cross force, in that order, or the body would turn the wrong way. An arm of (1, 0,
    // 0) with a force of (0, 5, 0) gives a turn of (0, 0, 5). The massless modes are scaled by
    // mass first, so the turn carries the mass too.
    const Vec3 turn = glm::cross(position - worldCenterOfMass(), scaled);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        simulation.AddForce(*this, scaled, turn);
    } else {
        simulation.AddImpulse(*this, scaled, turn);
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!_slot || _isKinematic)
        return;
    detail::Simulation& simulation = detail::Simulation::Of(*_slot);
    Vec3 scaled = torque;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Massless modes change the angular velocity itself: scale by the inertia.
        if (btRigidBody* body = simulation.BulletBody(*this)) {
            scaled =
                detail::FromBullet(body->getInvInertiaTensorWorld().inverse() * detail::ToBullet(torque));
        }
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        simulation.AddForce(*this, Vec3(0), scaled);
    } else {
        simulation.AddImpulse(*this, Vec3(0), scaled);
    }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_slot || _isKinematic)
        return;
    const Vec3 centre = worldCenterOfMass();
    Vec3 nearest = centre;
    float nearestDistance = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (const detail::ColliderSlot* solid : detail::Simulation::Of(*_slot).SolidsOf(*this)) {
        bool within = false;
        const Vec3 point = solid->collider->WorldGeometry().ClosestPoint(position, &within);
        if (within) {
            inside = true;
            break;
        }
        const float distance = glm::length(point - position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    // An earlier collider may already have set nearest, so it is put back to the centre, where the
    // force has no lever arm.
    if (inside)
        nearest = centre;
    const float distance = glm::length(nearest - position);
    if (radius > 0 && distance > radius)
        return;
    // Falls off linearly: radius 10 at distance 4 gives 0.6, and the rim gives 0. A radius of zero
    // or less means full force at any distance.
    const float scale = radius > 0 ? 1 - distance / radius : 1;
    // Lowering the origin tilts only the direction; the falloff above uses the real position. An
    // offset of (3, 0, 0) with a modifier of 4 becomes (3, 4, 0), so the push points along (0.6,
    // 0.8, 0).
    Vec3 direction = nearest - (position - Vec3(0, upwardsModifier, 0));
    const float length = glm::length(direction);
    direction = length > 1e-12f ? direction / length : Vec3(0, 1, 0);
    AddForceAtPosition(direction * force * scale, nearest, mode);
}

Pose Rigidbody::InterpolatedPose(float alpha) const {
    const Pose now{position(), rotation()};
    if (!_slot)
        return now;
    const detail::BodySlot& slot = *_slot;
    // The comparison is exact on purpose of detecting any move: even a tiny change to the
    // transform since the step turns blending off.
    if (now.position != slot.current.position || now.rotation != slot.current.rotation)
        return now;
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    return Pose{glm::mix(slot.previous.position, slot.current.position, t),
                Quaternion::Slerp(slot.previous.rotation, slot.current.rotation, t)};
}

}  // namespace engine
