/*
 * Ties a collider's life to the physics simulation: enabling registers it, disabling or destroying
 * unregisters it, and _slot being set marks the time between. Geometry queries bypass the
 * simulation and are worked out afresh from Shape and the transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

// The slot test skips a collider that is not in a physics world.
Collider::~Collider() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

void Collider::SetTrigger(bool value) {
    if (_isTrigger == value)
        return;
    _isTrigger = value;
    ShapeChanged();
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled())
        return Bounds::Empty();
    return WorldGeometry().WorldBounds();
}

Vec3 Collider::ClosestPoint(const Vec3& position) const {
    return WorldGeometry().ClosestPoint(position);
}

// The body comes from the simulation's record, so it is null outside a physics world even if a
// Rigidbody sits on the object.
Rigidbody* Collider::attachedRigidbody() const {
    return _slot ? detail::Simulation::Of(*_slot).AttachedRigidbody(*_slot) : nullptr;
}

const std::string& Collider::tag() const {
    return gameObject().tag;
}

bool Collider::CompareTag(std::string_view value) const {
    return gameObject().CompareTag(value);
}

detail::ColliderGeometry Collider::WorldGeometry() const {
    const Transform& placement = transform();
    return detail::ColliderGeometry::Place(Shape(), placement.position(), placement.rotation(),
                                           placement.lossyScale());
}

void Collider::OnEnable() {
    world().System<PhysicsWorld>().simulation().Register(*this);
}

void Collider::OnDisable() {
    if (_slot)
        detail::Simulation::Of(*_slot).Unregister(*this);
}

// Dropping the notice without a slot loses nothing here, since the new dimension is already stored
// and WorldGeometry calls Shape each time.
void Collider::ShapeChanged() {
    if (_slot)
        detail::Simulation::Of(*_slot).ColliderChanged(*this);
}

}  // namespace engine
