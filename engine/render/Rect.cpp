/*
 * Computes the overlap of two rectangles from the larger of their near edges and the smaller of
 * their far edges.
 */
#include "engine/render/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax());
    const float bottom = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch count as not meeting.
    if (right <= left || bottom <= top)
        return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
