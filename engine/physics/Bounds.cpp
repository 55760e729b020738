/*
 * Stores a box as centre and half size, and derives its corners whenever a test needs them.
 * Emptiness is a flag of its own, because a box of zero size is still a point that can contain and
 * touch.
 */
#include "engine/physics/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Empty() {
    Bounds empty;
    empty._empty = true;
    return empty;
}

// Expects min <= max on each axis: 2 and 6 give centre 4, extent 2. Swapped corners give negative
// extents, and Contains then fails for every point.
Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
    Bounds box;
    box.center = (min + max) * 0.5f;
    box.extents = (max - min) * 0.5f;
    return box;
}

bool Bounds::Contains(const Vec3& point) const {
    if (_empty)
        return false;
    const Vec3 low = min();
    const Vec3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    if (_empty || other._empty)
        return false;
    const Vec3 low = min(), high = max();
    const Vec3 otherLow = other.min(), otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

void Bounds::Encapsulate(const Vec3& point) {
    // Without this case the default centre would pull the origin into the box.
    if (_empty) {
        *this = FromMinMax(point, point);
        return;
    }
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

}  // namespace engine
