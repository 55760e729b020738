/*
 * Turns a collider's placed geometry into the matching Bullet shape, choosing by kind and lifting
 * sizes to a small minimum. Hulls take the longest path: their faces are drawn in by a margin that
 * Bullet's rounding gives back, with a fallback to the full hull when that fails.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

namespace engine::detail {
namespace {

constexpr float SmallestSize = 1e-4f;
constexpr float DefaultMargin = 0.04f;

std::unique_ptr<btCollisionShape> BuildHull(const ColliderGeometry& geometry) {
    if (geometry.hull.faces.empty())
        return nullptr;
    // A fifth of the inner radius, held between SmallestSize and DefaultMargin: an inner radius of
    // 0.1 gives 0.02, one of 1 gives 0.04.
    const float margin = std::clamp(geometry.InnerRadius() * 0.2f, SmallestSize, DefaultMargin);
    std::vector<float> coordinates;
    for (const Vec3& vertex : geometry.hull.vertices)
        coordinates.insert(coordinates.end(), {vertex.x, vertex.y, vertex.z});
    // Pull the faces in by the margin, which Bullet adds back around the hull.
    btConvexHullComputer shrunk;
    // The last argument limits the shrinking to half the inner radius; the result is the distance
    // really used, which becomes the margin.
    const float shrinkage = shrunk.compute(coordinates.data(), 3 * sizeof(float),
                                           static_cast<int>(geometry.hull.vertices.size()), margin, 0.5f);
    auto shape = std::make_unique<btConvexHullShape>();
    if (shrinkage > 0 && shrunk.vertices.size() >= 4) {
        // Passing false puts off the bounds, which recalcLocalAabb works out once at the end.
        for (int index = 0; index < shrunk.vertices.size(); ++index)
            shape->addPoint(shrunk.vertices[index], false);
        shape->setMargin(shrinkage);
    } else {
        for (const Vec3& vertex : geometry.hull.vertices)
            shape->addPoint(ToBullet(vertex), false);
        shape->setMargin(SmallestSize);
    }
    shape->recalcLocalAabb();
    shape->initializePolyhedralFeatures();
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderGeometry& geometry) {
    switch (geometry.kind) {
        case ShapeKind::Box: {
            const Vec3 half = glm::max(geometry.halfExtents, Vec3(SmallestSize));
            // btBoxShape lowers its margin for thin boxes and keeps the outer size.
            return std::make_unique<btBoxShape>(ToBullet(half));
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(geometry.radius, SmallestSize));
        case ShapeKind::Capsule: {
            const float radius = std::max(geometry.radius, SmallestSize);
            // Bullet's length excludes the round ends: halfHeight 0.5 with radius 0.25 gives 1,
            // for a total height of 1.5. Nothing between the ends leaves a ball.
            const float length = geometry.halfHeight * 2;
            if (length <= 0)
                return std::make_unique<btSphereShape>(radius);
            switch (geometry.axis) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(radius, length);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(radius, length);
                default:
                    return std::make_unique<btCapsuleShape>(radius, length);
            }
        }
        case ShapeKind::ConvexHull:
            return BuildHull(geometry);
    }
    return nullptr;
}

}  // namespace engine::detail
