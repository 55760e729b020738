#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <vector>

class btConvexShape;

namespace engine {
class Collider;
}

namespace engine::detail {

class Simulation;

// Which colliders a query sees.
struct QueryFilter {
    std::uint32_t layerMask = 0;
    bool triggers = true;
    bool Accepts(const Collider& collider) const;
};

// The queries of a physics world. Bullet's broadphase finds the candidates;
// rays and overlaps are then answered exactly from the colliders' shapes,
// sweeps by Bullet's convex casts. Ties go to the collider that joined the
// world first. Callers bring the world up to date before asking.
std::optional<RaycastHit> CastRay(Simulation& simulation, const Vec3& origin, const Vec3& direction,
                                  float maxDistance, const QueryFilter& filter);
// A sweep of shape (at start, turned by orientation) along direction.
// startOverlapsHit: a collider overlapping the shape at the start is the hit
// (distance 0); otherwise such colliders are left out of the sweep.
std::optional<RaycastHit> CastShape(Simulation& simulation, const btConvexShape& shape, const Vec3& start,
                                    const Quat& orientation, const Vec3& direction, float maxDistance,
                                    const QueryFilter& filter, bool startOverlapsHit);
std::vector<Collider*> OverlapBall(Simulation& simulation, const Vec3& center, float radius,
                                   const QueryFilter& filter);

}  // namespace engine::detail
