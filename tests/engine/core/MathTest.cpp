/*
 * Checks the rotation, rounding and transform code against results that can be worked out by hand.
 * Rotations are compared by their effect or by their quaternions, because different Euler angles
 * can describe the same one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
    const Vec3 cases[] = {{0, 90, 0}, {30, 0, 0}, {10, 20, 30}, {350, 270, 5}, {0, -90, 0}, {80, 200, 300}};
    for (const Vec3& euler : cases) {
        // Angles come back within 0 to 360, so -90 returns as 270 and cannot be compared with the
        // input directly.
        Vec3 back = Quaternion::EulerAngles(Quaternion::Euler(euler));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        // q and -q are the same rotation.
        EXPECT_NEAR(std::fabs(glm::dot(Quaternion::Euler(back), Quaternion::Euler(euler))), 1.0f, 1e-5f);
    }
    ExpectVec(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
}

TEST(Math, LookRotationMapsForwardAndHandlesDegenerateInput) {
    ExpectVec(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    // A zero vector has no direction, so identity is the agreed answer. Straight up is the other
    // special case, being parallel to the usual up axis.
    EXPECT_TRUE(Quaternion::Equal(Quaternion::LookRotation(Vec3(0)), Quaternion::identity));
    ExpectVec(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(Math, RoundingIsHalfToEven) {
    EXPECT_EQ(Mathf::RoundToInt(10.5f), 10);
    EXPECT_EQ(Mathf::RoundToInt(11.5f), 12);
    EXPECT_EQ(Mathf::RoundToInt(-10.5f), -10);
    // The value is far outside int, where a plain cast would be undefined, so it stops at the
    // maximum.
    EXPECT_EQ(Mathf::SaturatingToInt(1e20), 2147483647);
}

TEST(TransformHierarchy, ReparentingKeepsWorldPose) {
    World world;
    GameObject* platform = world.CreateGameObject("platform");
    platform->transform().SetPosition({5, 1, 0});
    platform->transform().SetEulerAngles({0, 90, 0});
    platform->transform().SetLocalScale({2, 2, 2});
    GameObject* rider = world.CreateGameObject("rider");
    rider->transform().SetPosition({6, 2, 3});
    rider->transform().SetParent(&platform->transform());
    ExpectVec(rider->transform().position(), {6, 2, 3});
    // The parent is scaled by 2, so the local scale must have become 0.5.
    ExpectVec(rider->transform().lossyScale(), {1, 1, 1});
    // The platform moves by (-5, -1, 0) and takes the rider along, from (6, 2, 3) to (1, 1, 3).
    platform->transform().SetPosition({0, 0, 0});
    rider->transform().SetParent(nullptr);
    ExpectVec(rider->transform().position(), {1, 1, 3});
    // The rider is a root again, so the platform may go under it. After that the reverse would
    // close a loop.
    EXPECT_TRUE(platform->transform().SetParent(&rider->transform()));
    EXPECT_FALSE(rider->transform().SetParent(&platform->transform())) << "a cycle is refused";
    EXPECT_FALSE(rider->transform().SetParent(&rider->transform()));
}

}  // namespace
}  // namespace engine
