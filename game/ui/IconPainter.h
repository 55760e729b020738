#pragma once

#include <functional>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace game {

// Paints the interface's small pictures (coins, gems, icons) by code from
// signed-distance shapes, so the game ships no picture files. Coordinates
// run from (0, 0) at the top-left to (1, 1) at the bottom-right of a square
// picture; each shape is blended over what is already painted, with edges
// softened over about one pixel.
class IconPainter {
public:
    // A signed distance in picture units: negative inside the shape.
    using Shape = std::function<float(engine::Vec2)>;

    explicit IconPainter(int size = 128);

    void Fill(const Shape& shape, const engine::Color& color);
    // The shape with an outline of the given width (picture units) around it.
    void FillOutlined(const Shape& shape, const engine::Color& color, const engine::Color& outline,
                      float width);

    engine::Image Take() { return std::move(_image); }
    const engine::Image& image() const { return _image; }

    // --- shapes ---------------------------------------------------------------
    static Shape Circle(engine::Vec2 center, float radius);
    static Shape Ring(engine::Vec2 center, float radius, float thickness);
    // A box turned by angle degrees, with rounded corners.
    static Shape Box(engine::Vec2 center, engine::Vec2 halfSize, float cornerRadius = 0, float angle = 0);
    static Shape Polygon(std::vector<engine::Vec2> points);
    // A line with round ends.
    static Shape Line(engine::Vec2 from, engine::Vec2 to, float thickness);
    static Shape Star(engine::Vec2 center, float outerRadius, float innerRadius, int points);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape from, Shape cut);
    static Shape Intersect(Shape a, Shape b);

private:
    engine::Image _image;
    int _size;
};

}  // namespace game
