#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

namespace {

// Rounding in the plane extraction and the box's transform must not drop
// something that grazes an edge of the view.
constexpr float kSlack = 1e-3f;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside when -w <= x, y, z <= w in clip space: each plane is
    // the matrix's last row plus or minus one of the others (glm keeps
    // columns, so row r is m[0][r], m[1][r], m[2][r], m[3][r]).
    const auto row = [&](int r) {
        return Vec4(viewProjection[0][r], viewProjection[1][r], viewProjection[2][r], viewProjection[3][r]);
    };
    const Vec4 w = row(3);
    _planes = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
    for (Vec4& plane : _planes) {
        const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
        if (length > 0)
            plane /= length;
    }
}

bool Frustum::MayContain(const Vec3& boundsMin, const Vec3& boundsMax, const Mat4& model,
                         float margin) const {
    const Vec3 center = Vec3(model * Vec4((boundsMin + boundsMax) * 0.5f, 1));
    const Vec3 half = (boundsMax - boundsMin) * 0.5f;
    const Vec3 axisX = Vec3(model[0]) * half.x;
    const Vec3 axisY = Vec3(model[1]) * half.y;
    const Vec3 axisZ = Vec3(model[2]) * half.z;
    // No corner lies farther from the centre than this; most things lie
    // that far inside every plane, and need no closer look.
    const float radius = glm::length(axisX) + glm::length(axisY) + glm::length(axisZ) + margin + kSlack;
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        const float distance = glm::dot(normal, center) + plane.w;
        if (distance >= radius)
            continue;
        // How far the placed box reaches towards the plane's inside.
        const float reach = std::abs(glm::dot(normal, axisX)) + std::abs(glm::dot(normal, axisY)) +
                            std::abs(glm::dot(normal, axisZ));
        if (distance + reach + margin + kSlack < 0)
            return false;
    }
    return true;
}

}  // namespace engine
