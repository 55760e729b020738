#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders: as PhysicsWorld::queriesHitTriggers
// says (UseGlobal, true by default), never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The first collider a ray or shape cast meets.
struct RaycastHit {
    Vec3 point{0, 0, 0};   // where the cast touches it (zero for a cast that starts inside it)
    Vec3 normal{0, 1, 0};  // surface normal there, facing the cast
    float distance = 0;    // along the cast direction, metres
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null for static scenery
    Transform* transform = nullptr;  // the body's transform, or the collider's without a body
};

}  // namespace engine
