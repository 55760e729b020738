/*
 * Forwards static calls to the PhysicsWorld of whichever World is current. It holds no state: the
 * functions find the system through Current() and pass their arguments on unchanged, so trigger
 * rules and syncing are handled in PhysicsWorld or below. A setting made here belongs to that one
 * world and does not follow when another becomes current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace engine {

// Looked up anew on each call; a stored reference would tie the caller to a world that may no
// longer be current.
PhysicsWorld& Physics::Current() {
    return World::Current().System<PhysicsWorld>();
}

Vec3 Physics::gravity() {
    return Current().gravity();
}

void Physics::SetGravity(const Vec3& value) {
    Current().SetGravity(value);
}

bool Physics::queriesHitTriggers() {
    return Current().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    Current().SetQueriesHitTriggers(value);
}

void Physics::SyncTransforms() {
    Current().SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Current().GetIgnoreLayerCollision(layer1, layer2);
}

// Not a pure read: PhysicsWorld first brings pending changes into the simulation, as it does for
// the other queries below.
std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                           const Quat& orientation, float maxDistance, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    return Current().BoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(position, radius, layerMask, triggers);
}

// Runs a full OverlapSphere underneath, so a caller that also needs the colliders can ask for the
// list once instead.
bool Physics::CheckSphere(const Vec3& position, float radius, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
    return Current().CheckSphere(position, radius, layerMask, triggers);
}

}  // namespace engine
