#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image;

// How far each pixel of a picture lies outside its silhouette (the half-
// covered contour of its alpha), in pixels, to a fraction of a pixel: an edge
// pixel's coverage says where inside it the contour runs. Outlines and drop
// shadows grow a silhouette by a spread: a pixel at distance d is covered by
// clamp(spread + 0.5 - d, 0, 1), which is what taking the largest alpha within
// the spread gives, read from one value instead of a ring of samples.
//
//   EdgeDistance field = EdgeDistance::Of(picture);   // once, when the picture is made
//   upload field.values as a one-channel texture; distance = value / 255 * kMaxDistance
struct EdgeDistance {
    // Pixels farther out than this read it.
    static constexpr float kMaxDistance = 32;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;  // distance / kMaxDistance * 255 a pixel, rows top first; 0 inside

    // The field of an RGBA picture's alpha. Linear in the picture's size.
    static EdgeDistance Of(const Image& picture);
    // The distance at a pixel, in pixels (to 1/8 pixel).
    float At(int x, int y) const;
};

}  // namespace engine
