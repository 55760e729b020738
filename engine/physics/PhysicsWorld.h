#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class World;

namespace detail {
class Simulation;
}

// The rigid-body world of one engine World (World::System<PhysicsWorld>()).
// Once per fixed pass, after every FixedUpdate, FixedStep:
//   1. brings the physics bodies up to date: new, changed and removed
//      colliders, bodies and joints; kinematic bodies and scenery follow their
//      transforms; dynamic bodies moved by code are teleported;
//   2. applies the forces and impulses added since the last step;
//   3. steps the simulation once by the fixed step (no sub-steps);
//   4. writes the dynamic bodies' poses back to their transforms;
//   5. sends the step's trigger and collision messages (docs/physics.md has
//      the order and the rules of which pairs send what).
// Gravity is -9.81 on Y. The same inputs give bit-identical results.
//
// Queries see the bodies where the last step left them, and colliders added
// or changed since at their transforms' current poses; a collider moved by
// code is seen at its new place after the next step or SyncTransforms() (or
// at once with autoSyncTransforms on, at the cost of a sync per query).
// Distances in metres; a cast direction need not be unit length (zero gives
// no hit).
class PhysicsWorld : public FrameSystem {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The world is its owner; the physics keeps nothing of it.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    int Order() const override { return SystemOrder::Physics; }
    void FixedStep(float fixedDeltaTime) override;

    Vec3 gravity() const;
    void SetGravity(const Vec3& value);
    // Whether queries with QueryTriggerInteraction::UseGlobal see triggers (default true).
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { _queriesHitTriggers = value; }
    bool autoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool value) { _autoSyncTransforms = value; }
    // Brings the bodies up to the transforms now.
    void SyncTransforms();

    // Makes colliders on the two layers pass through each other (or collide
    // again). Layers outside 0..31 are refused with a warning. Queries are not affected.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // The nearest collider a ray meets within maxDistance. A collider that
    // contains the origin is not hit.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                                      LayerMask layerMask = LayerMask::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a box (centre, half extents, orientation) meets when
    // swept along direction. Colliders the box overlaps where it starts count
    // first: distance 0, point (0, 0, 0), normal opposite to the direction.
    std::optional<RaycastHit> BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                      const Quat& orientation = Quat(1, 0, 0, 0),
                                      float maxDistance = Infinity,
                                      LayerMask layerMask = LayerMask::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a ball meets when swept along direction. Colliders
    // the ball overlaps where it starts are not reported.
    std::optional<RaycastHit> SphereCast(
        const Vec3& origin, float radius, const Vec3& direction, float maxDistance = Infinity,
        LayerMask layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the ball, in the order they joined the world.
    std::vector<Collider*> OverlapSphere(
        const Vec3& position, float radius, LayerMask layerMask = LayerMask::AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether any collider touches or lies inside the ball.
    bool CheckSphere(const Vec3& position, float radius,
                     LayerMask layerMask = LayerMask::DefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The Bullet side, for the physics components.
    detail::Simulation& simulation() { return *_simulation; }

private:
    bool SeesTriggers(QueryTriggerInteraction triggers) const;
    void PrepareQuery();

    std::unique_ptr<detail::Simulation> _simulation;
    bool _queriesHitTriggers = true;
    bool _autoSyncTransforms = false;
};

}  // namespace engine
