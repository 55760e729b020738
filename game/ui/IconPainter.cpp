/*
 * Rasterizes signed-distance shapes into a square image. The static methods return closures that
 * give a point's distance to an edge, and Union, Subtract and Intersect wrap such closures into
 * new ones. Nothing is drawn until Fill samples the finished shape at each pixel, so the order of
 * Fill calls decides what lies on top.
 */
#include "game/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

IconPainter::IconPainter(int size) : _image(size, size), _size(size) {}

void IconPainter::Fill(const Shape& shape, const engine::Color& color) {
    const float pixel = 1.0f / static_cast<float>(_size);
    for (int row = 0; row < _size; ++row) {
        for (int column = 0; column < _size; ++column) {
            Vec2 point{(column + 0.5f) * pixel, (row + 0.5f) * pixel};
            // Distance in pixels becomes coverage: half a pixel inside or deeper gives 1, the edge
            // itself 0.5, and half a pixel outside or farther 0.
            float coverage = engine::Mathf::Clamp01(0.5f - shape(point) / pixel);
            float alpha = color.a * coverage;
            if (alpha <= 0)
                continue;
            std::uint8_t* texel = _image.At(column, row);
            float below = texel[3] / 255.0f;
            // The usual "over" blend with colour stored unmultiplied, hence the division by out
            // below. Since alpha is above zero here, out is too. Half-covering an opaque texel
            // gives 0.5 + 1 * 0.5 = 1.
            float out = alpha + below * (1 - alpha);
            const float channels[3] = {color.r, color.g, color.b};
            for (int channel = 0; channel < 3; ++channel) {
                float mixed =
                    (channels[channel] * alpha + texel[channel] / 255.0f * below * (1 - alpha)) / out;
                texel[channel] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(mixed) * 255));
            }
            texel[3] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(out) * 255));
        }
    }
}

void IconPainter::FillOutlined(const Shape& shape, const engine::Color& color, const engine::Color& outline,
                               float width) {
    // Subtracting the width pushes the edge outwards: a circle of radius 0.4 with width 0.05 gets
    // a disc of 0.45 behind it. The outline must go first, as it also fills the area under the
    // shape.
    Fill([&](Vec2 point) { return shape(point) - width; }, outline);
    Fill(shape, color);
}

IconPainter::Shape IconPainter::Circle(Vec2 center, float radius) {
    return [=](Vec2 point) { return glm::length(point - center) - radius; };
}

// The thickness is centred on the radius: 0.4 with thickness 0.1 covers 0.35 to 0.45.
IconPainter::Shape IconPainter::Ring(Vec2 center, float radius, float thickness) {
    return [=](Vec2 point) { return std::abs(glm::length(point - center) - radius) - thickness * 0.5f; };
}

IconPainter::Shape IconPainter::Box(Vec2 center, Vec2 halfSize, float cornerRadius, float angle) {
    float radians = angle * engine::Mathf::Deg2Rad;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return [=](Vec2 point) {
        Vec2 offset = point - center;
        // Turns the point back by the angle, so the rest can treat the box as upright.
        Vec2 local{offset.x * cosine + offset.y * sine, -offset.x * sine + offset.y * cosine};
        Vec2 q = glm::abs(local) - halfSize + Vec2{cornerRadius, cornerRadius};
        // The first term measures outside the corners, the second inside. At the centre of a box
        // with half size 0.3 by 0.2 and corner radius 0.05, q is (-0.25, -0.15), giving 0 - 0.15 -
        // 0.05 = -0.2, the distance to the nearest side.
        return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

IconPainter::Shape IconPainter::Polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 point) {
        // Fewer than three points enclose nothing; a constant distance of 1 leaves the picture
        // unpainted.
        if (points.size() < 3)
            return 1.0f;
        float distance = glm::dot(point - points[0], point - points[0]);
        float sign = 1;
        for (std::size_t index = 0, previous = points.size() - 1; index < points.size(); previous = index++) {
            Vec2 edge = points[previous] - points[index];
            Vec2 toPoint = point - points[index];
            Vec2 nearest =
                toPoint - edge * engine::Mathf::Clamp01(glm::dot(toPoint, edge) / glm::dot(edge, edge));
            distance = std::min(distance, glm::dot(nearest, nearest));
            bool above = point.y >= points[index].y;
            bool belowPrevious = point.y < points[previous].y;
            bool leftOf = edge.x * toPoint.y > edge.y * toPoint.x;
            // Flips the sign for each edge that a ray from the point crosses, so an odd number of
            // crossings means inside. The half-open test on y counts a shared corner once.
            if ((above && belowPrevious && leftOf) || (!above && !belowPrevious && !leftOf))
                sign = -sign;
        }
        return sign * std::sqrt(distance);
    };
}

IconPainter::Shape IconPainter::Line(Vec2 from, Vec2 to, float thickness) {
    return [=](Vec2 point) {
        Vec2 along = to - from;
        float t =
            engine::Mathf::Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-8f));
        return glm::length(point - from - along * t) - thickness * 0.5f;
    };
}

IconPainter::Shape IconPainter::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int index = 0; index < points * 2; ++index) {
        // Starts at -90 degrees, which is up because y grows downwards. With 5 points there are 10
        // corners, 36 degrees apart, alternating between the outer and inner radius.
        float angle = engine::Mathf::Pi * index / points - engine::Mathf::Pi * 0.5f;
        float radius = index % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return Polygon(std::move(corners));
}

IconPainter::Shape IconPainter::Union(Shape a, Shape b) {
    return [=](Vec2 point) { return std::min(a(point), b(point)); };
}

IconPainter::Shape IconPainter::Subtract(Shape from, Shape cut) {
    // Negating a distance swaps inside and outside, so this is the overlap of one shape with
    // everything outside the other.
    return [=](Vec2 point) { return std::max(from(point), -cut(point)); };
}

IconPainter::Shape IconPainter::Intersect(Shape a, Shape b) {
    return [=](Vec2 point) { return std::max(a(point), b(point)); };
}

}  // namespace game
