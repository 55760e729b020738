/*
 * Keeps the capsule's dimensions exactly as given: the setters neither clamp nor compare radius
 * with height. Shape hands them on unscaled, and each setter ends in ShapeChanged so that a
 * registered collider's simulation hears of the new value.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/ColliderGeometry.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vec3& value) {
    _center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    _radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    _height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction value) {
    _direction = value;
    ShapeChanged();
}

detail::LocalShape CapsuleCollider::Shape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Capsule;
    shape.center = _center;
    shape.radius = _radius;
    shape.height = _height;
    shape.direction = _direction;
    return shape;
}

}  // namespace engine
