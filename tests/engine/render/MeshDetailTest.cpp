/*
 * Checks how a mesh's detail is picked from its size on screen. ScreenHeight turns the bounding
 * sphere, model matrix and projection into a height in pixels, and ForScreenHeight uses such a
 * height to choose between a mesh and its coarse version. A mesh behind the eye gets an infinite
 * height, which the second step answers with the full mesh.
 */
#include "engine/render/MeshDetail.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A 2 x 2 x 2 box (bounding sphere radius sqrt 3) seen by an eye at the origin
// looking down -Z with a 60 degree view on a screen 1000 pixels tall: at a
// depth of 10 its sphere stands sqrt(3) * (1 / tan 30) * 1000 / 10 = 300 pixels.
TEST(MeshDetailTest, ScreenHeightShrinksWithDepthAndGrowsWithScale) {
    const Mat4 projection = glm::perspective(glm::radians(60.0f), 0.5f, 0.3f, 500.0f);
    const Mat4 viewProjection = projection * glm::lookAt(Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
    const auto box = MeshGenerator::Box(Vec3(2));
    struct Case {
        const char* name;
        Mat4 model;
        float pixels;
    };
    // Depth counts, not distance: the mesh at (15, 0, -20) is 25 away, which would give 120
    // pixels, yet 150 is expected. Under uneven scale the largest axis decides, so (1, 2, 1)
    // doubles 150 to 300.
    const Case cases[] = {
        {"depth 10", glm::translate(Mat4(1), {0, 0, -10}), 300},
        {"depth 20", glm::translate(Mat4(1), {0, 0, -20}), 150},
        {"off to the side at depth 20", glm::translate(Mat4(1), {15, 0, -20}), 150},
        {"scaled twice at depth 20", glm::scale(glm::translate(Mat4(1), {0, 0, -20}), {1, 2, 1}), 300},
        {"behind the eye", glm::translate(Mat4(1), {0, 0, 10}), std::numeric_limits<float>::infinity()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const float pixels =
            MeshDetail::ScreenHeight(*box, test.model, viewProjection, projection[1][1], 1000);
        // Infinity needs its own branch, as infinity minus infinity is NaN and fails any
        // tolerance.
        if (std::isinf(test.pixels)) {
            EXPECT_TRUE(std::isinf(pixels));
        } else {
            EXPECT_NEAR(pixels, test.pixels, 0.5f);
        }
    }
}

TEST(MeshDetailTest, TheCoarseVersionIsDrawnOnlyBelowItsHeight) {
    const auto plain = MeshGenerator::Sphere(1, 14, 9);
    const auto fine = MeshGenerator::Sphere(1, 14, 9);
    fine->coarse = MeshGenerator::Sphere(1, 10, 6);
    fine->coarseBelowPixels = 48;
    // Addresses are compared, so the very mesh must be returned, not a copy. The limit is
    // exclusive: exactly 48 stays fine.
    EXPECT_EQ(&MeshDetail::ForScreenHeight(*fine, 47.9f), fine->coarse.get());
    EXPECT_EQ(&MeshDetail::ForScreenHeight(*fine, 48), fine.get());
    EXPECT_EQ(&MeshDetail::ForScreenHeight(*fine, std::numeric_limits<float>::infinity()), fine.get());
    EXPECT_EQ(&MeshDetail::ForScreenHeight(*plain, 1), plain.get());
}

}  // namespace
}  // namespace engine
