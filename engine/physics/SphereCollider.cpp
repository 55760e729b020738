/*
 * Stores a sphere collider's center and radius, reporting each set through ShapeChanged, and packs
 * both unscaled into the LocalShape that ColliderGeometry::Place scales.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/ColliderGeometry.h"

namespace engine {

void SphereCollider::SetCenter(const Vec3& value) {
    _center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    _radius = value;
    ShapeChanged();
}

detail::LocalShape SphereCollider::Shape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Sphere;
    shape.center = _center;
    shape.radius = _radius;
    return shape;
}

}  // namespace engine
