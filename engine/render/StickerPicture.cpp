/*
 * Draws sticker images on the CPU, without any graphics API. Each shape is a signed distance
 * function, negative inside, built from circles, boxes or polygons; DrawShape samples it once per
 * pixel and turns the distance into a soft-edged fill, a dark outline and highlights. WithBorder
 * works on a finished picture instead, spreading its alpha outwards to lay a white ground beneath
 * it. Colors are written with straight alpha, not multiplied by it.
 */
#include "engine/render/StickerPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::StickerPicture {

namespace {

using Polygon = std::vector<Vec2>;

// Signed distance to a closed polygon (negative inside), in the picture's unit square [-1, 1].
float PolygonDistance(const Polygon& polygon, Vec2 point) {
    // Distances stay squared through the loop, so a single root at the end is enough.
    float distance = glm::dot(point - polygon[0], point - polygon[0]);
    float sign = 1;
    // previous trails index and starts at the last corner, so the closing edge is covered without
    // repeating the first point.
    for (std::size_t index = 0, previous = polygon.size() - 1; index < polygon.size(); previous = index++) {
        const Vec2 edge = polygon[previous] - polygon[index];
        const Vec2 toPoint = point - polygon[index];
        // The clamp keeps the nearest point on the edge itself rather than on its endless line.
        // Two equal neighboring corners would make the divisor zero.
        const Vec2 closest =
            toPoint - edge * std::clamp(glm::dot(toPoint, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        distance = std::min(distance, glm::dot(closest, closest));
        const bool c1 = point.y >= polygon[index].y;
        const bool c2 = point.y < polygon[previous].y;
        const bool c3 = edge.x * toPoint.y > edge.y * toPoint.x;
        // Flips the sign for each edge that a horizontal ray from the point crosses, upward or
        // downward; an odd count means inside. Using >= at one end and < at the other counts a
        // corner shared by two edges once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            sign = -sign;
    }
    return sign * std::sqrt(distance);
}

// Corners run counterclockwise from startDegrees, so 90 puts the first at the top: a triangle gets
// 90, 210 and 330 degrees.
Polygon RegularPolygon(int corners, float radius, float startDegrees) {
    Polygon polygon;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = (startDegrees + 360.0f * corner / corners) * Mathf::Deg2Rad;
        polygon.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return polygon;
}

Polygon StarPolygon(int points, float outer, float inner) {
    Polygon polygon;
    // Tips and notches alternate, starting with a tip at the top; five points give ten corners 36
    // degrees apart.
    for (int corner = 0; corner < points * 2; ++corner) {
        const float angle = (90.0f + 180.0f * corner / points) * Mathf::Deg2Rad;
        const float radius = corner % 2 == 0 ? outer : inner;
        polygon.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return polygon;
}

Polygon HeartPolygon() {
    Polygon polygon;
    for (int step = 0; step < 64; ++step) {
        const float t = 2 * Mathf::Pi * step / 64;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Dividing by 19 fits the curve into the unit square and 0.12 lifts it towards the middle.
        // The bottom tip, at step 32, has y = -17, which becomes about -0.77.
        polygon.push_back({x / 19.0f, y / 19.0f + 0.12f});
    }
    return polygon;
}

// A point at the top over a round bottom.
Polygon DropPolygon() {
    Polygon drop{{0, 0.9f}};
    for (int step = 0; step <= 48; ++step) {
        // Sweeps clockwise from 30 to -210 degrees, round the bottom. The arc ends at x = 0.48 and
        // -0.48, and straight edges join both ends to the tip.
        const float angle = (30.0f - 240.0f * step / 48) * Mathf::Deg2Rad;
        drop.push_back({std::cos(angle) * 0.55f, -0.25f + std::sin(angle) * 0.55f});
    }
    return drop;
}

// y grows upwards in shape space; the image's rows go downwards.
float ShapeDistance(StickerShape shape, Vec2 p) {
    switch (shape) {
        case StickerShape::Circle:
            return glm::length(p) - 0.78f;
        case StickerShape::Square: {
            // A box of half-width 0.55 grown by 0.18, which rounds the corners and puts the sides
            // at 0.73.
            const Vec2 q = glm::abs(p) - Vec2(0.55f);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - 0.18f;
        }
        case StickerShape::Triangle: {
            static const Polygon triangle = RegularPolygon(3, 0.92f, 90);
            // Adding to the sample point moves the shape down: the tip goes from 0.92 to 0.80 and
            // the base from -0.46 to -0.58, which balances it better in the picture.
            return PolygonDistance(triangle, p + Vec2(0, 0.12f));
        }
        case StickerShape::Star: {
            static const Polygon star = StarPolygon(5, 0.95f, 0.42f);
            return PolygonDistance(star, p + Vec2(0, 0.05f));
        }
        case StickerShape::Heart: {
            static const Polygon heart = HeartPolygon();
            return PolygonDistance(heart, p);
        }
        case StickerShape::Diamond: {
            static const Polygon diamond{{0, 0.92f}, {0.62f, 0}, {0, -0.92f}, {-0.62f, 0}};
            return PolygonDistance(diamond, p);
        }
        case StickerShape::Hexagon: {
            static const Polygon hexagon = RegularPolygon(6, 0.85f, 90);
            return PolygonDistance(hexagon, p);
        }
        case StickerShape::Plus: {
            const Vec2 q = glm::abs(p);
            const Vec2 a = q - Vec2(0.78f, 0.26f);
            const Vec2 b = q - Vec2(0.26f, 0.78f);
            const float da = glm::length(glm::max(a, Vec2(0))) + std::min(std::max(a.x, a.y), 0.0f);
            const float db = glm::length(glm::max(b, Vec2(0))) + std::min(std::max(b.x, b.y), 0.0f);
            // The smaller distance joins the two bars; subtracting 0.06 thickens them and rounds
            // their outer corners.
            return std::min(da, db) - 0.06f;
        }
        case StickerShape::Ring:
            // Solid between radius 0.4 and 0.8.
            return std::abs(glm::length(p) - 0.6f) - 0.2f;
        case StickerShape::Crescent:
            // Cuts the second disc out of the first: negating a distance swaps inside and outside,
            // and the maximum keeps what lies in both.
            return std::max(glm::length(p) - 0.82f, -(glm::length(p - Vec2(0.38f, 0.22f)) - 0.62f));
        case StickerShape::Drop: {
            static const Polygon drop = DropPolygon();
            return PolygonDistance(drop, p);
        }
        case StickerShape::Bolt: {
            static const Polygon bolt{{0.15f, 0.95f},  {-0.55f, -0.05f}, {-0.05f, -0.05f},
                                      {-0.2f, -0.95f}, {0.55f, 0.1f},    {0.05f, 0.1f}};
            return PolygonDistance(bolt, p);
        }
        case StickerShape::Flower: {
            float distance = glm::length(p) - 0.3f;
            for (int petal = 0; petal < 6; ++petal) {
                const float angle = petal * Mathf::Pi / 3;
                const Vec2 center(std::cos(angle) * 0.48f, std::sin(angle) * 0.48f);
                // Petals reach from 0.16 to 0.80 from the center, so they overlap the middle disc
                // of radius 0.3 and leave no gap.
                distance = std::min(distance, glm::length(p - center) - 0.32f);
            }
            return distance;
        }
        case StickerShape::Arrow: {
            static const Polygon arrow{{0, 0.95f},     {0.75f, 0.15f}, {0.3f, 0.15f},  {0.3f, -0.9f},
                                       {-0.3f, -0.9f}, {-0.3f, 0.15f}, {-0.75f, 0.15f}};
            return PolygonDistance(arrow, p);
        }
    }
    return 1;
}

std::uint8_t Byte(float value) {
    // Clamping comes first because a value outside 0..255 would wrap in the cast.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

Image DrawShape(StickerShape shape, const Color& fill, int size) {
    Image image(size, size);
    const float unitsPerPixel = 2.0f / size;
    const float outline = 0.09f;
    const Color dark = Lerp(fill, Color::Black(), 0.6f);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // The picture fills [-1, 1] with a small margin so the outline is not cut.
            const Vec2 p((column + 0.5f) * unitsPerPixel - 1, 1 - (row + 0.5f) * unitsPerPixel);
            // Dividing the point shrinks the shape to 88 percent, and multiplying the result
            // restores picture units, so the outline and soft edge keep their width. The star's
            // tip, at most 0.95, ends near 0.93 with its outline.
            const float distance = ShapeDistance(shape, p / 0.88f) * 0.88f;
            // A ramp one pixel wide centered on the outline's outer edge: half coverage at
            // distance 0.09, full half a pixel further in.
            const float coverage = std::clamp(0.5f - (distance - outline) / unitsPerPixel, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            // The same ramp at the shape's own edge. Between the two lies the dark outline, about
            // 6 pixels wide at size 128.
            const float inner = std::clamp(0.5f - distance / unitsPerPixel, 0.0f, 1.0f);
            // Lighter towards the top, like a glossy print.
            Color body = Lerp(fill, Color::White(), std::clamp(p.y * 0.25f + 0.05f, 0.0f, 0.3f));
            // A highlight at the upper left, fading from its center; scaling y by 1.7 flattens it
            // into an ellipse.
            const float glint =
                std::clamp(1 - glm::length((p - Vec2(-0.3f, 0.38f)) * Vec2(1, 1.7f)) / 0.16f, 0.0f, 1.0f);
            body = Lerp(body, Color::White(), glint * 0.85f);
            const Color color = Lerp(dark, body, inner);
            std::uint8_t* pixel = image.At(column, row);
            pixel[0] = Byte(color.r);
            pixel[1] = Byte(color.g);
            pixel[2] = Byte(color.b);
            pixel[3] = Byte(coverage);
        }
    }
    return image;
}

// The result keeps the picture's size, so the artwork needs a clear margin of borderPixels or the
// border is cut off at the image's edge.
Image WithBorder(const Image& picture, int borderPixels) {
    if (!picture.IsValid() || borderPixels <= 0)
        return picture;
    const int width = picture.width;
    const int height = picture.height;
    // Distance-limited dilation of the alpha: every pixel takes the strongest
    // alpha within the border radius, softened at the rim.
    std::vector<float> border(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            float best = 0;
            for (int dy = -borderPixels; dy <= borderPixels && best < 1; ++dy) {
                const int y = row + dy;
                if (y < 0 || y >= height)
                    continue;
                for (int dx = -borderPixels; dx <= borderPixels; ++dx) {
                    const int x = column + dx;
                    if (x < 0 || x >= width)
                        continue;
                    // With a border of 5, offsets up to 4.5 pixels count fully, 5 counts half and
                    // 5.5 or more nothing, which makes the reach round rather than square.
                    const float reach =
                        std::clamp(borderPixels + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    best = std::max(best, picture.At(x, y)[3] / 255.0f * reach);
                }
            }
            border[static_cast<std::size_t>(row) * width + column] = best;
        }
    }
    Image out(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t* source = picture.At(column, row);
            std::uint8_t* target = out.At(column, row);
            const float alpha = source[3] / 255.0f;
            const float ground = border[static_cast<std::size_t>(row) * width + column];
            // The picture over a white die-cut ground.
            const float outAlpha = alpha + ground * (1 - alpha);
            for (int channel = 0; channel < 3; ++channel) {
                // White adds ground * (1 - alpha) to each channel, and the division turns the sum
                // back into straight color. Black at alpha 0.5 over full ground gives 0.5 at alpha
                // 1. The check avoids dividing by zero where both are clear.
                const float value =
                    outAlpha > 0 ? (source[channel] / 255.0f * alpha + ground * (1 - alpha)) / outAlpha : 0;
                target[channel] = Byte(value);
            }
            target[3] = Byte(outAlpha);
        }
    }
    return out;
}

}  // namespace engine::StickerPicture
