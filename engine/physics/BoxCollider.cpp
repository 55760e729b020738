/*
 * Keeps the box's dimensions unscaled, as given. The setters announce a change through
 * ShapeChanged, and Shape packs the current values for the base class to place.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/ColliderGeometry.h"

namespace engine {

void BoxCollider::SetCenter(const Vec3& value) {
    _center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& value) {
    _size = value;
    ShapeChanged();
}

detail::LocalShape BoxCollider::Shape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Box;
    shape.center = _center;
    shape.size = _size;
    return shape;
}

}  // namespace engine
