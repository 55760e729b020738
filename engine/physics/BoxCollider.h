#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around center (in the object's frame), size along the object's axes,
// both scaled with the object.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return _center; }
    void SetCenter(const Vec3& value);
    Vec3 size() const { return _size; }
    // Negative sizes count as their magnitude.
    void SetSize(const Vec3& value);

    detail::LocalShape Shape() const override;

private:
    Vec3 _center{0, 0, 0};
    Vec3 _size{1, 1, 1};
};

}  // namespace engine
