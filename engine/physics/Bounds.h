#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

// A world-space axis-aligned box. Points on the boundary count as inside.
// The empty box (the bounds of a disabled collider) contains and touches
// nothing, so a target zone that is switched off never catches anything.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size on each axis

    Bounds() = default;
    Bounds(const Vec3& boxCenter, const Vec3& size) : center(boxCenter), extents(size * 0.5f) {}
    static Bounds Empty();
    static Bounds FromMinMax(const Vec3& min, const Vec3& max);

    bool IsEmpty() const { return _empty; }
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // min <= point <= max on every axis; false for the empty box.
    bool Contains(const Vec3& point) const;
    // The boxes overlap or touch; false when either is empty.
    bool Intersects(const Bounds& other) const;
    // Grows the box to hold point (the empty box becomes that point).
    void Encapsulate(const Vec3& point);

private:
    bool _empty = false;
};

}  // namespace engine
