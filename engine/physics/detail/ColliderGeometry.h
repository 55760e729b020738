#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/Bounds.h"

#include <memory>
#include <optional>
#include <vector>

// Exact shape math of the colliders, free of the physics backend: where a
// shape is, the point of it nearest to another point, where a ray enters it
// and its box. Queries, bounds and explosion impulses all answer from here.
namespace engine::detail {

enum class ShapeKind { Box, Sphere, Capsule, ConvexHull };

// One face of a convex hull: its outward unit normal, the plane offset
// (dot(normal, p) == offset on the face) and its corners in order around it.
struct HullFace {
    Vec3 normal{0, 1, 0};
    float offset = 0;
    std::vector<int> corners;
};

// A convex polytope in the frame of its collider.
struct HullData {
    std::vector<Vec3> vertices;
    std::vector<HullFace> faces;
};

// What a collider describes in its own object's frame, before scale.
struct LocalShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};                    // box
    float radius = 0.5f;                   // sphere, capsule
    float height = 2;                      // capsule, end to end
    int direction = 1;                     // capsule axis: 0 X, 1 Y, 2 Z
    std::shared_ptr<const HullData> hull;  // convex hull (no hull: no shape)
};

// Where a ray first enters a shape.
struct RayEntry {
    float distance = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
};

// A collider's shape placed in the world: the pose of its centre and its
// dimensions with the object's scale applied.
struct ColliderGeometry {
    ShapeKind kind = ShapeKind::Box;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere, capsule
    float halfHeight = 0;                // capsule: half the distance between the two cap centres
    int axis = 1;                        // capsule
    HullData hull;                       // convex hull, relative to position and rotation

    // Places a local shape on an object at the given world pose and scale.
    // Spheres and capsules take the largest scale across their round axes,
    // as a round shape cannot be squashed.
    static ColliderGeometry Place(const LocalShape& shape, const Vec3& objectPosition,
                                  const Quat& objectRotation, const Vec3& objectScale);

    // The point of the surface nearest to point; point itself when it lies
    // inside (inside is then set to true).
    Vec3 ClosestPoint(const Vec3& point, bool* inside = nullptr) const;
    // Where a ray (unit direction) enters the shape within maxDistance. A ray
    // that starts inside the shape does not hit it.
    std::optional<RayEntry> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) const;
    // The world axis-aligned box of the shape.
    Bounds WorldBounds() const;
    float Volume() const;
    // The centre of the shape's volume in the world (the hull's vertex mean).
    Vec3 Centroid() const;
    // Radius of a sphere that fits inside the shape, around its centre.
    float InnerRadius() const;
    // The capsule's segment between its cap centres.
    void CapsuleSegment(Vec3& from, Vec3& to) const;
};

}  // namespace engine::detail
