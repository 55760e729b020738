#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around center (in the object's frame) along one of the object's
// axes: height is the length from end to end, caps included; a height below
// twice the radius makes a ball. The height scales with the object's scale on
// that axis, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    Vec3 center() const { return _center; }
    void SetCenter(const Vec3& value);
    float radius() const { return _radius; }
    void SetRadius(float value);
    float height() const { return _height; }
    void SetHeight(float value);
    Direction direction() const { return _direction; }
    void SetDirection(Direction value);

    detail::LocalShape Shape() const override;

private:
    Vec3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Y;
};

}  // namespace engine
