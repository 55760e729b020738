#pragma once

#include "engine/core/MathUtil.h"

#include <array>

namespace engine {

// The six planes of what a camera sees, taken from its projection times view
// matrix (OpenGL clip space). The draw list leaves out whatever lies wholly
// outside one of them; the test is conservative, so it never drops a thing
// that would show.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // False only when the local box boundsMin..boundsMax, placed by model and
    // grown by margin world units on every side, lies wholly outside a plane.
    // The placed box is tested as it is (not a sphere around it), so sheared
    // and unevenly scaled hierarchies stay correct.
    bool MayContain(const Vec3& boundsMin, const Vec3& boundsMax, const Mat4& model, float margin) const;

private:
    std::array<Vec4, 6> _planes;  // xyz: inward unit normal, w: offset
};

}  // namespace engine
