/*
 * Keeps a joint's settings and passes each change on to the simulation. OnEnable registers the
 * joint with its world's physics; afterwards the slot leads the setters, OnDisable and the
 * destructor back to that simulation.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

Joint::~Joint() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    JointChanged();
}

void Joint::SetAnchor(const Vec3& value) {
    _anchor = value;
    JointChanged();
}

void Joint::SetAxis(const Vec3& value) {
    _axis = value;
    JointChanged();
}

void Joint::SetEnableCollision(bool value) {
    _enableCollision = value;
    JointChanged();
}

void Joint::OnEnable() {
    world().System<PhysicsWorld>().simulation().Register(*this);
}

void Joint::OnDisable() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

// A joint outside a physics world has no slot, so its setters only store the value.
void Joint::JointChanged() {
    if (_slot)
        detail::Simulation::Of(*_slot).JointChanged(*this);
}

}  // namespace engine
