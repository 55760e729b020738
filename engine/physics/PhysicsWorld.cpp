/*
 * Passes settings, steps and queries to the Bullet simulation it owns. Each query runs
 * PrepareQuery, resolves the trigger setting, and hands the layer mask and trigger flag as a
 * filter to the functions in detail. Queries are therefore not const: they can update bodies and
 * bounds before they look at them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Queries.h"
#include "engine/physics/detail/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

PhysicsWorld::PhysicsWorld(World& /*world*/) : _simulation(std::make_unique<detail::Simulation>()) {}

// Defined here because unique_ptr needs the complete Simulation type to delete it, and the header
// only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // A zero or negative step is dropped before it reaches the simulation, so it neither syncs
    // transforms nor sends messages.
    if (fixedDeltaTime <= 0)
        return;
    _simulation->Step(fixedDeltaTime);
}

Vec3 PhysicsWorld::gravity() const {
    return _simulation->gravity();
}

void PhysicsWorld::SetGravity(const Vec3& value) {
    _simulation->SetGravity(value);
}

void PhysicsWorld::SyncTransforms() {
    _simulation->SyncTransforms();
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    _simulation->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // The simulation answers the opposite question, whether the layers collide, hence the
    // negation.
    return !_simulation->LayersCollide(layer1, layer2);
}

bool PhysicsWorld::SeesTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return _queriesHitTriggers;
}

// Pending changes go in first and the bounds are refreshed last, so that the bounds match the
// bodies the query will test. Auto sync also picks up moved transforms; the plain flush leaves a
// collider moved by code at its old place until the next step or sync.
void PhysicsWorld::PrepareQuery() {
    if (_autoSyncTransforms) {
        _simulation->SyncTransforms();
    } else {
        _simulation->Flush();
    }
    _simulation->RefreshBoundsForQueries();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    PrepareQuery();
    return detail::CastRay(*_simulation, origin, direction, maxDistance, {layerMask, SeesTriggers(triggers)});
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents,
                                                const Vec3& direction, const Quat& orientation,
                                                float maxDistance, LayerMask layerMask,
                                                QueryTriggerInteraction triggers) {
    PrepareQuery();
    // Negative extents count as positive and flat ones get a minimum thickness: (-0.5, 0, 2)
    // becomes (0.5, 0.0001, 2).
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
    const btBoxShape box(detail::ToBullet(half));
    // The closing true makes overlaps at the start count as hits at distance 0; SphereCast passes
    // false and leaves them out.
    return detail::CastShape(*_simulation, box, center, orientation, direction, maxDistance,
                             {layerMask, SeesTriggers(triggers)}, true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, LayerMask layerMask,
                                                   QueryTriggerInteraction triggers) {
    PrepareQuery();
    const btSphereShape ball(std::max(radius, 1e-4f));
    return detail::CastShape(*_simulation, ball, origin, Quat(1, 0, 0, 0), direction, maxDistance,
                             {layerMask, SeesTriggers(triggers)}, false);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& position, float radius, LayerMask layerMask,
                                                   QueryTriggerInteraction triggers) {
    PrepareQuery();
    return detail::OverlapBall(*_simulation, position, radius, {layerMask, SeesTriggers(triggers)});
}

bool PhysicsWorld::CheckSphere(const Vec3& position, float radius, LayerMask layerMask,
                               QueryTriggerInteraction triggers) {
    // OverlapSphere already prepares the query, so calling PrepareQuery here would only repeat the
    // work.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

}  // namespace engine
