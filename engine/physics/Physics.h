/*
 * Offers the physics settings and queries as static functions that share PhysicsWorld's signatures
 * and default arguments. The defaults are written out again here, so one changed in PhysicsWorld
 * must be changed here too, or the two ways in will behave differently. Including PhysicsWorld.h
 * also brings in the hit, mask and trigger types the signatures use.
 */
#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <optional>
#include <vector>

namespace engine {

// Static access to the current world's physics (World::Current()), for code
// that has no world at hand. Each call is PhysicsWorld's of the same name.
class Physics {
public:
    static constexpr float Infinity = PhysicsWorld::Infinity;

    static Vec3 gravity();
    static void SetGravity(const Vec3& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void SyncTransforms();
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static std::optional<RaycastHit> Raycast(
        const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
        LayerMask layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The default orientation is the identity quaternion, with w given first.
    static std::optional<RaycastHit> BoxCast(
        const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
        const Quat& orientation = Quat(1, 0, 0, 0), float maxDistance = Infinity,
        LayerMask layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> SphereCast(
        const Vec3& origin, float radius, const Vec3& direction, float maxDistance = Infinity,
        LayerMask layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The default mask here takes in layer 2, which CheckSphere's default leaves out: if the only
    // collider in reach is on that layer, this returns it while CheckSphere returns false.
    static std::vector<Collider*> OverlapSphere(
        const Vec3& position, float radius, LayerMask layerMask = LayerMask::AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vec3& position, float radius,
                            LayerMask layerMask = LayerMask::DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

private:
    static PhysicsWorld& Current();
};

}  // namespace engine
