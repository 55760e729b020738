/*
 * Places collider shapes in the world and answers geometric queries on them. Place bakes the
 * object's scale into the dimensions and hull vertices, so later queries apply only position and
 * rotation. Box and hull queries turn the point or ray into the shape's own frame, solve there and
 * turn the result back, while spheres and capsules are solved in world space as a point or segment
 * with a radius. Hull containment and ray tests rely on the face planes Place rebuilds: normals
 * point away from the vertex mean and offsets match the scaled vertices.
 */
#include "engine/physics/detail/ColliderGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

constexpr float Tiny = 1e-12f;

Vec3 AbsScale(const Vec3& scale) {
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

Vec3 AxisVector(int axis) {
    Vec3 unit{0, 0, 0};
    unit[axis] = 1;
    return unit;
}

// Projects the point on the segment's line and clamps the parameter to 0..1, so points beyond an
// end map to that end. For a segment from x=0 to x=4 and a point at x=6, t is 24/16, clamped to 1,
// giving x=4.
Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 span = to - from;
    const float lengthSquared = glm::dot(span, span);
    if (lengthSquared < Tiny)
        return from;
    const float t = std::clamp(glm::dot(point - from, span) / lengthSquared, 0.0f, 1.0f);
    return from + span * t;
}

// Newell's normal of a polygon: robust for any planar corner order.
Vec3 PolygonNormal(const std::vector<Vec3>& vertices, const std::vector<int>& corners) {
    Vec3 normal{0, 0, 0};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec3& current = vertices[corners[index]];
        const Vec3& next = vertices[corners[(index + 1) % corners.size()]];
        normal.x += (current.y - next.y) * (current.z + next.z);
        normal.y += (current.z - next.z) * (current.x + next.x);
        normal.z += (current.x - next.x) * (current.y + next.y);
    }
    // The sum's length is twice the polygon's area: a unit square gives 2. Degenerate polygons,
    // such as those collapsed to a line by a zero scale, fall back to +Y so that the normal stays
    // unit length.
    const float length = glm::length(normal);
    return length > Tiny ? normal / length : Vec3{0, 1, 0};
}

// Averages the vertices, not the volume, so crowded vertices pull the result their way. The mean
// cannot leave a convex hull, which makes it a usable inner reference point. An empty hull gives
// the origin instead of dividing by zero.
Vec3 VertexMean(const HullData& hull) {
    Vec3 sum{0, 0, 0};
    for (const Vec3& vertex : hull.vertices)
        sum += vertex;
    return hull.vertices.empty() ? sum : sum / static_cast<float>(hull.vertices.size());
}

// The nearest point of a convex face polygon to a point (all in the hull's frame).
Vec3 ClosestOnFace(const HullData& hull, const HullFace& face, const Vec3& point) {
    const Vec3 projected = point - face.normal * (glm::dot(face.normal, point) - face.offset);
    bool insidePolygon = true;
    // The projected point is inside a convex polygon when it lies on the same side of all edges.
    // Comparing with the first non-zero side instead of a fixed sign accepts either winding, which
    // is needed because Place may flip a normal without reordering the corners. A zero means the
    // point is on that edge's line and decides nothing.
    float firstSign = 0;
    for (std::size_t index = 0; index < face.corners.size() && insidePolygon; ++index) {
        const Vec3& from = hull.vertices[face.corners[index]];
        const Vec3& to = hull.vertices[face.corners[(index + 1) % face.corners.size()]];
        const float side = glm::dot(glm::cross(to - from, projected - from), face.normal);
        if (side == 0)
            continue;
        if (firstSign == 0)
            firstSign = side;
        if ((side > 0) != (firstSign > 0))
            insidePolygon = false;
    }
    if (insidePolygon)
        return projected;
    Vec3 best = hull.vertices[face.corners[0]];
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < face.corners.size(); ++index) {
        const Vec3 candidate =
            ClosestOnSegment(point, hull.vertices[face.corners[index]],
                             hull.vertices[face.corners[(index + 1) % face.corners.size()]]);
        const Vec3 offset = candidate - point;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Solves for the nearer crossing of ray and sphere, which assumes a unit direction. From 5 units
// before a ball of radius 1, along is -5 and outside 24, so the discriminant is 1 and the distance
// 4. Starting inside, missing, or having the ball behind all give no hit.
std::optional<float> RaySphere(const Vec3& origin, const Vec3& direction, const Vec3& center, float radius) {
    const Vec3 offset = origin - center;
    const float along = glm::dot(offset, direction);
    const float outside = glm::dot(offset, offset) - radius * radius;
    if (outside < 0)
        return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0)
        return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance < 0)
        return std::nullopt;
    return distance;
}

}  // namespace

ColliderGeometry ColliderGeometry::Place(const LocalShape& shape, const Vec3& objectPosition,
                                         const Quat& objectRotation, const Vec3& objectScale) {
    // Dimensions use the scale's magnitude, since a mirrored object has no negative size, while
    // the center and hull vertices below keep the signs so that they do mirror.
    const Vec3 scale = AbsScale(objectScale);
    ColliderGeometry geometry;
    geometry.kind = shape.kind;
    geometry.rotation = objectRotation;
    geometry.position = objectPosition + objectRotation * (objectScale * shape.center);
    switch (shape.kind) {
        case ShapeKind::Box:
            geometry.halfExtents = AbsScale(shape.size) * scale * 0.5f;
            break;
        case ShapeKind::Sphere:
            geometry.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
            break;
        case ShapeKind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            geometry.axis = axis;
            geometry.radius = std::fabs(shape.radius) * across;
            // Height counts end to end, so the radius comes off each half. With radius 0.5, height
            // 2, axis Y and scale (1, 2, 3), the radius becomes 1.5 and halfHeight 2 - 1.5 = 0.5.
            // A capsule shorter than its width stops at 0 and acts as a ball.
            geometry.halfHeight =
                std::max(0.0f, std::fabs(shape.height) * scale[axis] * 0.5f - geometry.radius);
            break;
        }
        case ShapeKind::ConvexHull:
            if (shape.hull) {
                // Copy the hull: it is shared and const, and the scaling below must not reach its
                // other users.
                geometry.hull = *shape.hull;
                for (Vec3& vertex : geometry.hull.vertices)
                    vertex *= objectScale;
                const Vec3 middle = VertexMean(geometry.hull);
                for (HullFace& face : geometry.hull.faces) {
                    // Non-uniform scale tilts face planes, so normals are recomputed from the
                    // scaled corners instead of being scaled.
                    face.normal = PolygonNormal(geometry.hull.vertices, face.corners);
                    // Needs at least one corner per face. Corner order may run either way, and
                    // mirroring reverses it, so the sign is settled by making the normal point
                    // away from the mean.
                    const Vec3& corner = geometry.hull.vertices[face.corners[0]];
                    if (glm::dot(face.normal, corner - middle) < 0)
                        face.normal = -face.normal;
                    face.offset = glm::dot(face.normal, corner);
                }
            }
            break;
    }
    return geometry;
}

void ColliderGeometry::CapsuleSegment(Vec3& from, Vec3& to) const {
    const Vec3 half = rotation * (AxisVector(axis) * halfHeight);
    from = position - half;
    to = position + half;
}

Vec3 ColliderGeometry::ClosestPoint(const Vec3& point, bool* inside) const {
    bool isInside = false;
    // Starting from the point itself means that inside cases, and a hull without faces, return it
    // unchanged; for the faceless hull inside is reported as false.
    Vec3 result = point;
    switch (kind) {
        case ShapeKind::Box: {
            const Vec3 local = glm::inverse(rotation) * (point - position);
            const Vec3 clamped = glm::clamp(local, -halfExtents, halfExtents);
            isInside = clamped == local;
            if (!isInside)
                result = position + rotation * clamped;
            break;
        }
        case ShapeKind::Sphere:
        case ShapeKind::Capsule: {
            Vec3 from = position, to = position;
            if (kind == ShapeKind::Capsule)
                CapsuleSegment(from, to);
            const Vec3 core = ClosestOnSegment(point, from, to);
            const Vec3 offset = point - core;
            const float distance = glm::length(offset);
            // Place never yields a negative radius, so a distance of 0 counts as inside and the
            // division below cannot meet it.
            isInside = distance <= radius;
            if (!isInside)
                result = core + offset * (radius / distance);
            break;
        }
        case ShapeKind::ConvexHull: {
            if (hull.faces.empty())
                break;
            const Vec3 local = glm::inverse(rotation) * (point - position);
            isInside = std::all_of(hull.faces.begin(), hull.faces.end(), [&](const HullFace& face) {
                return glm::dot(face.normal, local) - face.offset <= 0;
            });
            if (isInside)
                break;
            Vec3 best = local;
            float bestDistance = std::numeric_limits<float>::max();
            for (const HullFace& face : hull.faces) {
                const Vec3 candidate = ClosestOnFace(hull, face, local);
                const Vec3 offset = candidate - local;
                const float distance = glm::dot(offset, offset);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            result = position + rotation * best;
            break;
        }
    }
    if (inside)
        *inside = isInside;
    return result;
}

// Each case works out the entry distance and normal, and the shared tail derives the point from
// them. Rotating the ray into the shape's frame keeps its length, so distances found there hold in
// the world too.
std::optional<RayEntry> ColliderGeometry::Raycast(const Vec3& origin, const Vec3& direction,
                                                  float maxDistance) const {
    RayEntry entry;
    switch (kind) {
        case ShapeKind::Box: {
            const Quat inverse = glm::inverse(rotation);
            const Vec3 start = inverse * (origin - position);
            const Vec3 heading = inverse * direction;
            // Slab test: the ray is in the box while it is between all three pairs of faces, that
            // is from the latest entry to the earliest exit. From z=-3 along +Z, a half extent of
            // 0.5 gives near 2.5 and far 3.5.
            float enter = -std::numeric_limits<float>::infinity();
            float leave = std::numeric_limits<float>::infinity();
            Vec3 normal{0, 0, 0};
            for (int axis = 0; axis < 3; ++axis) {
                if (std::fabs(heading[axis]) < Tiny) {
                    if (start[axis] < -halfExtents[axis] || start[axis] > halfExtents[axis])
                        return std::nullopt;
                    continue;
                }
                float near = (-halfExtents[axis] - start[axis]) / heading[axis];
                float far = (halfExtents[axis] - start[axis]) / heading[axis];
                if (near > far)
                    std::swap(near, far);
                if (near > enter) {
                    enter = near;
                    normal = Vec3{0, 0, 0};
                    normal[axis] = heading[axis] > 0 ? -1.0f : 1.0f;
                }
                leave = std::min(leave, far);
                if (enter > leave)
                    return std::nullopt;
            }
            if (enter < 0 || enter > maxDistance)
                return std::nullopt;
            entry.distance = enter;
            entry.normal = rotation * normal;
            break;
        }
        case ShapeKind::Sphere: {
            const std::optional<float> distance = RaySphere(origin, direction, position, radius);
            if (!distance || *distance > maxDistance)
                return std::nullopt;
            entry.distance = *distance;
            entry.normal = glm::normalize(origin + direction * *distance - position);
            break;
        }
        case ShapeKind::Capsule: {
            Vec3 from, to;
            CapsuleSegment(from, to);
            const Vec3 start = ClosestOnSegment(origin, from, to);
            // Rejected up front because a ray starting in the cylinder part, outside both cap
            // spheres, could otherwise report a cap's hidden surface as a hit.
            if (glm::length(origin - start) < radius)
                return std::nullopt;
            float best = std::numeric_limits<float>::infinity();
            for (const Vec3& cap : {from, to}) {
                if (const std::optional<float> distance = RaySphere(origin, direction, cap, radius)) {
                    best = std::min(best, *distance);
                }
            }
            // The side of the cylinder between the two caps.
            const Vec3 span = to - from;
            const Vec3 offset = origin - from;
            const float spanSquared = glm::dot(span, span);
            if (spanSquared > Tiny) {
                const float spanDir = glm::dot(span, direction);
                const float spanOffset = glm::dot(span, offset);
                // Quadratic for hitting the infinite cylinder, with all terms multiplied by
                // spanSquared to avoid a division. The factor a vanishes for rays parallel to the
                // axis, which can only enter through a cap.
                const float a = spanSquared - spanDir * spanDir;
                const float b = spanSquared * glm::dot(offset, direction) - spanOffset * spanDir;
                const float c = spanSquared * glm::dot(offset, offset) - spanOffset * spanOffset -
                                radius * radius * spanSquared;
                const float discriminant = b * b - a * c;
                if (a > Tiny && discriminant >= 0) {
                    const float distance = (-b - std::sqrt(discriminant)) / a;
                    // Projection of the hit on the span, running from 0 at one cap centre to
                    // spanSquared at the other; outside that range the cap spheres decide.
                    const float along = spanOffset + distance * spanDir;
                    if (distance >= 0 && along >= 0 && along <= spanSquared)
                        best = std::min(best, distance);
                }
            }
            if (best > maxDistance)
                return std::nullopt;
            entry.distance = best;
            const Vec3 point = origin + direction * best;
            entry.normal = glm::normalize(point - ClosestOnSegment(point, from, to));
            break;
        }
        case ShapeKind::ConvexHull: {
            if (hull.faces.empty())
                return std::nullopt;
            const Quat inverse = glm::inverse(rotation);
            const Vec3 start = inverse * (origin - position);
            const Vec3 heading = inverse * direction;
            // Same interval idea as for the box, with one plane per face: planes the ray runs
            // against raise enter, planes it leaves through lower leave. height is the start's
            // signed distance to the plane, so height 2 and approach -0.5 give an entry at 4.
            float enter = -std::numeric_limits<float>::infinity();
            float leave = std::numeric_limits<float>::infinity();
            Vec3 normal{0, 1, 0};
            for (const HullFace& face : hull.faces) {
                const float approach = glm::dot(face.normal, heading);
                const float height = glm::dot(face.normal, start) - face.offset;
                if (std::fabs(approach) < Tiny) {
                    if (height > 0)
                        return std::nullopt;
                    continue;
                }
                const float distance = -height / approach;
                if (approach < 0) {
                    if (distance > enter) {
                        enter = distance;
                        normal = face.normal;
                    }
                } else {
                    leave = std::min(leave, distance);
                }
                if (enter > leave)
                    return std::nullopt;
            }
            if (enter < 0 || enter > maxDistance)
                return std::nullopt;
            entry.distance = enter;
            entry.normal = rotation * normal;
            break;
        }
    }
    entry.point = origin + direction * entry.distance;
    return entry;
}

Bounds ColliderGeometry::WorldBounds() const {
    switch (kind) {
        case ShapeKind::Box: {
            // Each box axis adds its absolute world components times its half extent. Half extents
            // of 1 turned 45 degrees about Z give about 1.41 in X and Y and 1 in Z.
            const glm::mat3 basis = glm::mat3_cast(rotation);
            Vec3 extents{0, 0, 0};
            for (int column = 0; column < 3; ++column) {
                extents += glm::abs(basis[column]) * halfExtents[column];
            }
            return Bounds(position, extents * 2.0f);
        }
        case ShapeKind::Sphere:
            return Bounds(position, Vec3(radius * 2));
        case ShapeKind::Capsule: {
            const Vec3 half = glm::abs(rotation * (AxisVector(axis) * halfHeight));
            return Bounds(position, (half + Vec3(radius)) * 2.0f);
        }
        case ShapeKind::ConvexHull: {
            if (hull.vertices.empty())
                return Bounds(position, Vec3(0));
            Bounds box = Bounds::Empty();
            for (const Vec3& vertex : hull.vertices)
                box.Encapsulate(position + rotation * vertex);
            return box;
        }
    }
    return Bounds(position, Vec3(0));
}

float ColliderGeometry::Volume() const {
    constexpr float Ball = 4.0f / 3.0f * Mathf::Pi;
    switch (kind) {
        case ShapeKind::Box:
            return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
        case ShapeKind::Sphere:
            return Ball * radius * radius * radius;
        case ShapeKind::Capsule:
            return Ball * radius * radius * radius + Mathf::Pi * radius * radius * 2 * halfHeight;
        case ShapeKind::ConvexHull: {
            // Sum of the tetrahedra from the vertex mean to every face triangle.
            const Vec3 middle = VertexMean(hull);
            float volume = 0;
            for (const HullFace& face : hull.faces) {
                // A face with n corners splits into n - 2 triangles fanned out from its first
                // corner. Taking fabs lets either winding count as positive, which works because
                // the mean does not lie outside the hull.
                for (std::size_t index = 1; index + 1 < face.corners.size(); ++index) {
                    const Vec3 a = hull.vertices[face.corners[0]] - middle;
                    const Vec3 b = hull.vertices[face.corners[index]] - middle;
                    const Vec3 c = hull.vertices[face.corners[index + 1]] - middle;
                    volume += std::fabs(glm::dot(a, glm::cross(b, c))) / 6.0f;
                }
            }
            return volume;
        }
    }
    return 0;
}

Vec3 ColliderGeometry::Centroid() const {
    if (kind == ShapeKind::ConvexHull)
        return position + rotation * VertexMean(hull);
    return position;
}

float ColliderGeometry::InnerRadius() const {
    switch (kind) {
        case ShapeKind::Box:
            return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return radius;
        case ShapeKind::ConvexHull: {
            const Vec3 middle = VertexMean(hull);
            float inner = std::numeric_limits<float>::max();
            for (const HullFace& face : hull.faces) {
                inner = std::min(inner, face.offset - glm::dot(face.normal, middle));
            }
            // Without faces inner would keep its huge start value, and rounding on a flat hull
            // could make it slightly negative; both end as 0.
            return hull.faces.empty() ? 0 : std::max(inner, 0.0f);
        }
    }
    return 0;
}

}  // namespace engine::detail
