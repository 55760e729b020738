#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around center (in the object's frame); its radius grows with the
// largest of the object's three scales.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return _center; }
    void SetCenter(const Vec3& value);
    float radius() const { return _radius; }
    void SetRadius(float value);

    detail::LocalShape Shape() const override;

private:
    Vec3 _center{0, 0, 0};
    float _radius = 0.5f;
};

}  // namespace engine
