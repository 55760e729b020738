/*
 * Checks the geometry that colliders derive from their size, centre and transform: bounds, closest
 * points and refusal of shapes without volume. Objects are built through the shared PhysicsScene
 * helpers and mostly queried without stepping, so bounds and closest points have to follow the
 * transform at once. The last test covers the layer name table and its masks, which need no scene.
 */
#include "engine/physics/Collider.h"

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/LayerMask.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using testing_physics::ExpectNear;
using testing_physics::PhysicsScene;

class ColliderTest : public PhysicsScene {};

TEST_F(ColliderTest, BoundsFollowTheTransformAndAreEmptyWhileDisabled) {
    GameObject* object = Object("crate", Vec3(1, 2, 3));
    BoxCollider* box = Box(object, Vec3(2, 1, 1));
    // A quarter turn about Y swaps the X and Z extents: half sizes (1, 0.5, 0.5) become (0.5, 0.5,
    // 1).
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(box->bounds().center, Vec3(1, 2, 3));
    ExpectNear(box->bounds().extents, Vec3(0.5f, 0.5f, 1));
    EXPECT_TRUE(box->bounds().Contains(Vec3(1.5f, 2.5f, 4)));  // a corner counts as inside
    EXPECT_FALSE(box->bounds().Contains(Vec3(1.6f, 2, 3)));

    object->transform().SetLocalScale(Vec3(2));
    ExpectNear(box->bounds().extents, Vec3(1, 1, 2));

    // Disabling the component and deactivating its object both empty the bounds, so even the old
    // centre is no longer contained.
    box->SetEnabled(false);
    EXPECT_TRUE(box->bounds().IsEmpty());
    EXPECT_FALSE(box->bounds().Contains(Vec3(1, 2, 3)));
    box->SetEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(box->bounds().Contains(Vec3(1, 2, 3)));
}

TEST_F(ColliderTest, RoundShapesTakeTheLargestScaleAcrossThem) {
    GameObject* object = Object("character", Vec3(0));
    object->transform().SetLocalScale(Vec3(2, 3, 1));
    auto* capsule = object->AddComponent<CapsuleCollider>();  // radius 0.5, height 2 along Y
    // The radius takes the larger of the X and Z scales, 0.5 * 2 = 1, and the height takes the Y
    // scale, 2 * 3 = 6, half of which is 3. The ball below uses the largest of all three: 0.5 * 3
    // = 1.5.
    ExpectNear(capsule->bounds().extents, Vec3(1, 3, 1));
    auto* ball = Ball(object, 0.5f);
    ExpectNear(ball->bounds().extents, Vec3(1.5f));
    // A capsule shorter than its width is a ball.
    capsule->SetHeight(0.2f);
    // The scaled height of 0.6 is less than the width of 2, so only the radius of 1 counts.
    ExpectNear(capsule->bounds().extents, Vec3(1, 1, 1));
}

TEST_F(ColliderTest, ClosestPointOnEachShape) {
    GameObject* object = Object("shapes", Vec3(0, 0, 0));
    BoxCollider* box = Box(object, Vec3(2));
    // Each coordinate is clamped to the half size of 1 on its own: 3 becomes 1, 0.5 stays and -4
    // becomes -1.
    ExpectNear(box->ClosestPoint(Vec3(3, 0.5f, -4)), Vec3(1, 0.5f, -1));
    ExpectNear(box->ClosestPoint(Vec3(0.2f, 0.3f, 0)), Vec3(0.2f, 0.3f, 0));  // inside: the point itself

    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetCenter(Vec3(10, 0, 0));
    ExpectNear(capsule->ClosestPoint(Vec3(10, 5, 0)), Vec3(10, 1, 0));
    // At this height the nearest point lies on the straight side, one radius of 0.5 from the axis
    // at x = 10.
    ExpectNear(capsule->ClosestPoint(Vec3(12, 0.2f, 0)), Vec3(10.5f, 0.2f, 0));

    GameObject* hexagon = Object("hexagon", Vec3(0, 0, 20));
    auto* hull = hexagon->AddComponent<ConvexHullCollider>();
    ASSERT_TRUE(hull->SetPoints(testing_physics::HexagonCorners()));
    EXPECT_EQ(hull->vertices().size(), 12u);
    ExpectNear(hull->ClosestPoint(Vec3(3, 0, 20)), Vec3(1, 0, 20), 1e-4f);  // a corner edge
    // Corners sit 60 degrees apart, so 30 degrees points at the middle of a side, whose distance
    // from the centre is sqrt(0.75), about 0.866, for a corner radius of 1.
    const Vec3 facing = Vec3(std::cos(Mathf::Pi / 6), 0, std::sin(Mathf::Pi / 6));
    ExpectNear(hull->ClosestPoint(Vec3(0, 0, 20) + facing * 3.0f), Vec3(0, 0, 20) + facing * std::sqrt(0.75f),
               1e-4f);
    ExpectNear(hull->ClosestPoint(Vec3(0.1f, 3, 20)), Vec3(0.1f, 0.25f, 20), 1e-4f);
}

TEST_F(ColliderTest, FlatHullIsRefusedAndHasNoShape) {
    GameObject* object = Object("flat", Vec3(0));
    auto* hull = object->AddComponent<ConvexHullCollider>();
    // All four points lie in the plane y = 0 and enclose no volume.
    EXPECT_FALSE(hull->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    EXPECT_TRUE(hull->vertices().empty());
    Steps(1);
    // The ray goes through the middle of the refused square and would hit if any shape had been
    // made from it.
    EXPECT_FALSE(physics.Raycast(Vec3(0.5f, 1, 0.5f), Vec3(0, -1, 0)).has_value());
}

TEST(LayerMaskTest, NamesMasksAndRefusals) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // The names are held statically, so this registration is not undone when the test ends.
    EXPECT_TRUE(LayerMask::SetLayerName(8, "FallingTiles"));
    EXPECT_EQ(LayerMask::NameToLayer("FallingTiles"), 8);
    // An unknown name adds no bit, so the mask is 256 + 16 = 272.
    EXPECT_EQ(LayerMask::GetMask({"FallingTiles", "Water", "Nowhere"}).value, (1u << 8) | (1u << 4));
    EXPECT_TRUE(LayerMask(256).Contains(8));
    EXPECT_FALSE(LayerMask(0).Contains(0));

    EXPECT_FALSE(LayerMask::SetLayerName(9, "FallingTiles"));  // already layer 8's
    // A mask has 32 bits, so layer 31 is the last one.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_FALSE(LayerMask::SetLayerName(10, ""));
    EXPECT_EQ(LayerMask::LayerToName(9), "");
}

}  // namespace
}  // namespace engine
