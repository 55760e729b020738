#include "engine/render/EdgeDistance.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace engine {
namespace {

using Shape = std::function<float(float, float)>;  // signed distance to the contour, negative inside

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// A picture of a shape as a rasteriser draws it: each pixel's alpha the share
// of it inside, the edge anti-aliased over one pixel.
Image Picture(int width, int height, const Shape& shape) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            image.At(x, y)[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return image;
}

Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return Length(x - cx, y - cy) - r; };
}

// A rectangle of half-size (hx, hy) around (cx, cy).
Shape Bar(float cx, float cy, float hx, float hy) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx;
        const float qy = std::abs(y - cy) - hy;
        return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    };
}

struct Case {
    std::string name;
    int width, height;
    Shape shape;
};

TEST(EdgeDistanceTest, EachPixelKnowsHowFarOutsideTheShapeItLies) {
    const Case cases[] = {
        {"a disc", 48, 40, Disc(20, 18, 9)},
        {"a dot", 30, 30, Disc(7.5f, 22.5f, 1.2f)},
        {"a bar", 60, 20, Bar(30, 10, 24.6f, 1.4f)},
        {"a ring with its hole", 50, 50,
         [](float x, float y) { return std::abs(Length(x - 25, y - 25) - 14) - 2; }},
        {"two letters far apart", 120, 30,
         [](float x, float y) { return std::min(Disc(10, 15, 6)(x, y), Disc(110, 15, 6)(x, y)); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const EdgeDistance field = EdgeDistance::Of(Picture(test.width, test.height, test.shape));
        ASSERT_EQ(field.width, test.width);
        ASSERT_EQ(field.height, test.height);
        float worst = 0;
        for (int y = 0; y < test.height; ++y) {
            for (int x = 0; x < test.width; ++x) {
                const float truth =
                    std::clamp(test.shape(x + 0.5f, y + 0.5f), 0.0f, EdgeDistance::kMaxDistance);
                worst = std::max(worst, std::abs(field.At(x, y) - truth));
            }
        }
        EXPECT_LT(worst, 0.3f);
    }
}

TEST(EdgeDistanceTest, HardEdgesAndEmptyPictures) {
    // A block of full pixels with no anti-aliasing (an emoji's cut-out edge):
    // the contour is the block's border.
    Image block(20, 10);
    for (int y = 3; y < 7; ++y) {
        for (int x = 5; x < 9; ++x)
            block.At(x, y)[3] = 255;
    }
    const EdgeDistance field = EdgeDistance::Of(block);
    EXPECT_EQ(field.At(6, 4), 0);
    EXPECT_NEAR(field.At(12, 4), 3.5f, 0.15f);
    EXPECT_NEAR(field.At(7, 9), 2.5f, 0.15f);

    const EdgeDistance empty = EdgeDistance::Of(Image(16, 8));
    for (std::uint8_t value : empty.values)
        EXPECT_EQ(value, 255);
    EXPECT_TRUE(EdgeDistance::Of(Image()).values.empty());
}

}  // namespace
}  // namespace engine
