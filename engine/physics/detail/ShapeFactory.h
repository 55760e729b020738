#pragma once

#include "engine/physics/detail/ColliderGeometry.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace engine::detail {

// The Bullet shape of a placed collider, centred on its pose; null for a hull
// without a shape. Bullet rounds convex shapes by a collision margin: boxes and
// hulls are built so that the rounded shape keeps the collider's size.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderGeometry& geometry);

}  // namespace engine::detail
