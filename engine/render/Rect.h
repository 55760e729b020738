#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates
// (top-left on the canvas, whose y grows downwards), width and height >= 0.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // Overlap of two rectangles; an empty rectangle (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
