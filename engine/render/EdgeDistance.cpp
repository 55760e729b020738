#include "engine/render/EdgeDistance.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

// A point of the silhouette's contour, found from an edge pixel.
struct ContourPoint {
    float x = kFar;
    float y = kFar;
};

}  // namespace

EdgeDistance EdgeDistance::Of(const Image& picture) {
    EdgeDistance field;
    field.width = picture.width;
    field.height = picture.height;
    const int width = picture.width;
    const int height = picture.height;
    if (!picture.IsValid())
        return field;
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    const auto alpha = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return picture.At(x, y)[3] / 255.0f;
    };

    // Every covered pixel on the silhouette's rim marks where the contour
    // crosses it: coverage c falls by about one a pixel across an edge, so the
    // contour lies (c - 0.5) of a pixel out from its centre, down the slope.
    std::vector<ContourPoint> nearest(static_cast<std::size_t>(width) * height);
    std::vector<float> squared(nearest.size(), kFar);  // distance to nearest, squared
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float here = alpha(x, y);
            if (here <= 0)
                continue;
            const bool rim = here < 1 || alpha(x - 1, y) < 1 || alpha(x + 1, y) < 1 || alpha(x, y - 1) < 1 ||
                             alpha(x, y + 1) < 1;
            if (!rim)
                continue;
            const float slopeX = (alpha(x + 1, y - 1) + 2 * alpha(x + 1, y) + alpha(x + 1, y + 1)) -
                                 (alpha(x - 1, y - 1) + 2 * alpha(x - 1, y) + alpha(x - 1, y + 1));
            const float slopeY = (alpha(x - 1, y + 1) + 2 * alpha(x, y + 1) + alpha(x + 1, y + 1)) -
                                 (alpha(x - 1, y - 1) + 2 * alpha(x, y - 1) + alpha(x + 1, y - 1));
            const float length = std::sqrt(slopeX * slopeX + slopeY * slopeY);
            ContourPoint point{static_cast<float>(x), static_cast<float>(y)};
            if (length > 0) {
                const float along = std::clamp(here - 0.5f, -0.5f, 0.5f) / length;
                point.x -= slopeX * along;
                point.y -= slopeY * along;
            }
            const std::size_t at = index(x, y);
            nearest[at] = point;
            const float dx = point.x - static_cast<float>(x);
            const float dy = point.y - static_cast<float>(y);
            squared[at] = here >= 0.5f ? 0 : dx * dx + dy * dy;
        }
    }
    // Two raster sweeps, each pixel taking a neighbour's contour point when
    // that is nearer to it than its own (dead reckoning: off the exact
    // distance by a small fraction of a pixel at worst).
    const auto consider = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height)
            return;
        const ContourPoint& point = nearest[index(fromX, fromY)];
        if (point.x == kFar)
            return;
        const std::size_t at = index(x, y);
        const float dx = point.x - static_cast<float>(x);
        const float dy = point.y - static_cast<float>(y);
        const float candidate = dx * dx + dy * dy;
        if (candidate < squared[at]) {
            squared[at] = candidate;
            nearest[at] = point;
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            consider(x, y, x - 1, y - 1);
            consider(x, y, x, y - 1);
            consider(x, y, x + 1, y - 1);
            consider(x, y, x - 1, y);
        }
        for (int x = width - 1; x >= 0; --x)
            consider(x, y, x + 1, y);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            consider(x, y, x + 1, y);
            consider(x, y, x - 1, y + 1);
            consider(x, y, x, y + 1);
            consider(x, y, x + 1, y + 1);
        }
        for (int x = 0; x < width; ++x)
            consider(x, y, x - 1, y);
    }
    field.values.resize(squared.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = index(x, y);
            // Covered pixels are inside whatever their nearest contour point says.
            const float outside = alpha(x, y) >= 0.5f ? 0 : std::min(std::sqrt(squared[at]), kMaxDistance);
            field.values[at] = static_cast<std::uint8_t>(std::lround(outside / kMaxDistance * 255));
        }
    }
    return field;
}

float EdgeDistance::At(int x, int y) const {
    return values[static_cast<std::size_t>(y) * width + x] / 255.0f * kMaxDistance;
}

}  // namespace engine
