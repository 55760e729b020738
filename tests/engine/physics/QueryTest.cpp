/*
 * Checks what rays, sweeps and overlap tests report against one fixed scene. SetUp rebuilds that
 * scene for each test and each table row; the ray and box sweep tables run through parameterised
 * fixtures, while the remaining tests cover sphere queries, transform syncing and the static
 * Physics calls. Most checks go through NameOf, which turns a hit into the object's name or
 * "none", so a failure names the collider that was found. The queries differ in how they treat a
 * collider they start inside: rays and sphere sweeps skip it, box sweeps report it at distance 0.
 */
#include "PhysicsScene.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing_physics::PhysicsScene;

// A layer index, not a mask; queries need it shifted, as in 1u << Tiles.
constexpr int Tiles = 8;

// Ground (layer 0, top at y = 0), a ball on layer 8 at (5, 0.5, 0), a trigger
// box around (0, 2, 0), a ball on "Ignore Raycast" at (-5, 0.5, 0) and a
// hexagonal platform (corner radius 1, 0.5 thick) centred at (0, 0, 10).
class QueryTest : public PhysicsScene {
protected:
    void SetUp() override {
        // Creation order matters here: the overlap test expects its results in the order these
        // colliders are added.
        Box(Object("ground", Vec3(0, -0.5f, 0)), Vec3(20, 1, 40));
        GameObject* tile = Object("tile", Vec3(5, 0.5f, 0));
        tile->layer = Tiles;
        Ball(tile);
        // The unit box spans y = 1.5 to 2.5, so a ray falling from y = 5 meets the trigger after
        // 2.5.
        Box(Object("zone", Vec3(0, 2, 0)))->SetTrigger(true);
        GameObject* hidden = Object("hidden", Vec3(-5, 0.5f, 0));
        hidden->layer = LayerMask::NameToLayer("Ignore Raycast");
        Ball(hidden);
        Object("hexagon", Vec3(0, 0, 10))
            ->AddComponent<ConvexHullCollider>()
            ->SetPoints(testing_physics::HexagonCorners());
    }

    // Gives a miss a printable value, so hits and misses share one comparison. No object in the
    // scene may be called "none".
    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name : "none";
    }
};

// One row of the ray table. With "none" as expected name the distance and normal are not looked
// at.
struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expectedName;
    float expectedDistance;
    Vec3 expectedNormal;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RayTest : public QueryTest, public testing::WithParamInterface<RayCase> {};

constexpr float Far = PhysicsWorld::Infinity;
// Unlike Usual, this includes the "Ignore Raycast" layer, so the same ray down at x = -5 finds
// "hidden" with it and "ground" with Usual.
constexpr std::uint32_t Everything = LayerMask::AllLayers;
constexpr std::uint32_t Usual = LayerMask::DefaultRaycastLayers;
using enum QueryTriggerInteraction;

// clang-format off
const RayCase RayCases[] = {
    {"TriggersCountByDefault", {0, 5, 0}, {0, -1, 0}, Far, Usual, UseGlobal, "zone", 2.5f, {0, 1, 0}},
    {"IgnoredTriggersLetTheRayThrough", {0, 5, 0}, {0, -3, 0}, Far, Usual, Ignore, "ground", 5, {0, 1, 0}},
    {"PointingAwayMisses", {0, 5, 0}, {0, 1, 0}, Far, Everything, Collide, "none", 0, {}},
    {"TooShortMisses", {0, 5, 0}, {0, -1, 0}, 4.9f, Usual, Ignore, "none", 0, {}},
    {"MaskLeavesTheGroundOut", {0, 5, 0}, {0, -1, 0}, Far, ~1u, Ignore, "none", 0, {}},
    {"MaskOfOneLayerFindsIt", {0, 0.5f, 0}, {1, 0, 0}, Far, 1u << Tiles, Collide, "tile", 4.5f, {-1, 0, 0}},
    {"ZeroMaskSeesNothing", {0, 0.5f, 0}, {1, 0, 0}, Far, 0, Collide, "none", 0, {}},
    {"StartingInsideIgnoresThatCollider", {5, 0.5f, 0}, {0, 1, 0}, Far, Everything, Ignore, "none", 0, {}},
    {"StartingInsideStillSeesTheNext", {0, -0.1f, 5}, {0, 0, 1}, Far, Usual, Ignore, "hexagon", 5 - std::sqrt(3.0f) / 2,
     {0, 0, -1}},
    {"IgnoreRaycastLayerIsSkippedByDefault", {-5, 5, 0}, {0, -1, 0}, Far, Usual, Ignore, "ground", 5, {0, 1, 0}},
    {"IgnoreRaycastLayerIsHitWhenAskedFor", {-5, 5, 0}, {0, -1, 0}, Far, Everything, Ignore, "hidden", 4, {0, 1, 0}},
    {"HexagonTopFace", {0.3f, 5, 10.2f}, {0, -1, 0}, Far, Usual, Ignore, "hexagon", 4.75f, {0, 1, 0}},
    {"HexagonSideFace", {0, 0, 14}, {0, 0, -1}, Far, Usual, Ignore, "hexagon", 4 - std::sqrt(3.0f) / 2, {0, 0, 1}},
    {"ZeroDirectionMisses", {0, 5, 0}, {0, 0, 0}, Far, Everything, Collide, "none", 0, {}},
};
// clang-format on

TEST_P(RayTest, FindsTheNearestColliderItMaySee) {
    // Distances are in world units even when the direction is not of unit length: (0, -3, 0) from
    // y = 5 still reaches the ground at 5. The ray starting at z = 5 inside the ground skips it
    // and meets the hexagon's flat side at z = 10 - 0.866, hence 4.134.
    const RayCase& c = GetParam();
    const std::optional<RaycastHit> hit =
        physics.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(NameOf(hit), c.expectedName);
    // Expected misses end here. This also keeps the zero direction away from the normalize below,
    // which would divide by zero.
    if (!hit)
        return;
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - c.expectedNormal), 0, 1e-3f);
    EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * hit->distance)), 0, 1e-4f);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rays, RayTest, testing::ValuesIn(RayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The box is given by half extents, unlike the full sizes the Box helper takes. The expected
// distance is how far the box travels until it touches: from y = 0.25 with half height 0.1 that is
// 0.15.
struct BoxCastCase {
    const char* name;
    Vec3 center;
    Vec3 halfExtents;
    float maxDistance;
    std::uint32_t mask;
    const char* expectedName;
    float expectedDistance;
};

void PrintTo(const BoxCastCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxCastTest : public QueryTest, public testing::WithParamInterface<BoxCastCase> {};

// Straight down, triggers ignored; the standing test's box is (0.2, 0.1, 0.2).
// clang-format off
const BoxCastCase BoxCastCases[] = {
    {"StandingBoxFindsTheGroundBelow", {0, 0.25f, 3}, {0.2f, 0.1f, 0.2f}, 0.5f, Usual, "ground", 0.15f},
    {"ReachingTooShortMisses", {0, 0.75f, 3}, {0.2f, 0.1f, 0.2f}, 0.5f, Usual, "none", 0},
    {"StartingInsideTheGroundHitsAtOnce", {0, 0.05f, 3}, {0.2f, 0.1f, 0.2f}, 0.5f, Usual, "ground", 0},
    {"StartingInsideAMaskedColliderDoesNot", {0, 0.05f, 3}, {0.2f, 0.1f, 0.2f}, 0.5f, 0, "none", 0},
    {"WideBoxMeetsTheBallBeforeTheGround", {4.5f, 2, 0}, {1, 0.1f, 1}, 5, Everything, "tile", 0.9f},
};
// clang-format on

TEST_P(BoxCastTest, SweepsDownAndCountsWhatItStartsIn) {
    const BoxCastCase& c = GetParam();
    // The quaternion is written w first, so this is the identity and the box stays aligned with
    // the axes. In the wide box row its bottom starts at 1.9 and the ball's top is at 1, so it
    // stops after 0.9, before the ground.
    const std::optional<RaycastHit> hit = physics.BoxCast(c.center, c.halfExtents, Vec3(0, -1, 0),
                                                          Quat(1, 0, 0, 0), c.maxDistance, c.mask, Ignore);
    ASSERT_EQ(NameOf(hit), c.expectedName);
    if (!hit)
        return;
    EXPECT_NEAR(hit->distance, c.expectedDistance, 0.01f);
    EXPECT_NEAR(hit->normal.y, 1, 0.02f);
    // A box that starts inside a collider has no point of first contact. The hit then carries a
    // zero point, which must not be read as a place in the world, while the normal still points
    // up.
    if (c.expectedDistance == 0) {
        EXPECT_EQ(hit->point, Vec3(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Casts, BoxCastTest, testing::ValuesIn(BoxCastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, SphereCastLeavesOutWhatItStartsIn) {
    // Starting in the ball on layer 8, sweeping down onto the ground below.
    const std::optional<RaycastHit> hit =
        physics.SphereCast(Vec3(5, 1.5f, 0), 0.5f, Vec3(0, -1, 0), Far, Everything, Ignore);
    // The sphere's bottom starts at y = 1, where it touches the top of the ball. That ball is left
    // out, so the sweep goes on for 1 to the ground.
    ASSERT_EQ(NameOf(hit), "ground");
    EXPECT_NEAR(hit->distance, 1, 0.01f);
    // The sphere reaches 0.3 into the ground and nothing else lies below it, so leaving the ground
    // out yields no hit at all.
    EXPECT_EQ(NameOf(physics.SphereCast(Vec3(0, 0.2f, 3), 0.5f, Vec3(0, -1, 0), Far, Everything, Ignore)),
              "none");
}

TEST_F(QueryTest, OverlapSphereListsWhatItTouchesInJoiningOrder) {
    // Keeps the order in which the query returns the colliders, so the comparisons below check
    // order as well as content.
    auto names = [this](const Vec3& centre, float radius, std::uint32_t mask,
                        QueryTriggerInteraction triggers) {
        std::vector<std::string> found;
        for (Collider* collider : physics.OverlapSphere(centre, radius, mask, triggers)) {
            found.push_back(collider->gameObject().name);
        }
        return found;
    };
    using Names = std::vector<std::string>;
    // Exactly touching the ground's top and the trigger's bottom.
    EXPECT_EQ(names({0, 0.75f, 0}, 0.75f, Everything, UseGlobal), (Names{"ground", "zone"}));
    EXPECT_EQ(names({0, 0.75f, 0}, 0.75f, Everything, Ignore), (Names{"ground"}));
    // A radius smaller by 0.01 leaves a gap to the ground, which shows that the touching cases
    // above are the exact boundary.
    EXPECT_EQ(names({0, 0.75f, 0}, 0.74f, Everything, Ignore), (Names{}));
    EXPECT_EQ(names({-5, 0.5f, 0}, 0.1f, LayerMask::AllLayers, Ignore), (Names{"hidden"}));
    // The centres are 1.5 apart and the radii add up to 1.6, so the spheres overlap by 0.1.
    EXPECT_EQ(names({5, 2, 0}, 1.1f, 1u << Tiles, Collide), (Names{"tile"}));
    EXPECT_EQ(names({3, 0, 10}, 2.0f, Everything, Ignore),
              (Names{"ground", "hexagon"}));  // exactly touching a corner
    EXPECT_TRUE(physics.CheckSphere(Vec3(5, 0.5f, 0), 0.1f, Everything));
    EXPECT_FALSE(physics.CheckSphere(Vec3(5, 3, 0), 0.1f, Everything));
}

TEST_F(QueryTest, QueriesSeeMovesFromCodeOnceSyncedAndAddedCollidersAtOnce) {
    Steps(1);
    GameObject* tile = world.Find("tile");
    tile->transform().SetPosition(Vec3(5, 0.5f, 5));
    tile->transform().SetLocalScale(Vec3(2));
    // The move has not been synced yet, so the query still finds the ball at its old place.
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(5, 5, 0), Vec3(0, -1, 0), Far, Everything, Ignore)), "tile");
    physics.SyncTransforms();
    const std::optional<RaycastHit> hit =
        physics.Raycast(Vec3(5, 5, 5), Vec3(0, -1, 0), Far, Everything, Ignore);
    ASSERT_EQ(NameOf(hit), "tile");
    // The top of the scaled ball is at 0.5 + 1 = 1.5, which is 3.5 below the ray's start.
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);  // a ball of radius 1 now
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(5, 5, 0), Vec3(0, -1, 0), Far, Everything, Ignore)), "ground");

    auto* added = Object("added", Vec3(0, 0.5f, -5))->AddComponent<SphereCollider>();
    // Neither a step nor a sync has run since the collider was added. Adding and disabling take
    // effect at once; only transform changes wait for a sync.
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(0, 5, -5), Vec3(0, -1, 0), Far, Everything, Ignore)), "added");
    added->SetEnabled(false);
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(0, 5, -5), Vec3(0, -1, 0), Far, Everything, Ignore)), "ground");

    // From here on a query picks up moved transforms by itself, so the last move needs no
    // SyncTransforms call.
    physics.SetAutoSyncTransforms(true);
    tile->transform().SetPosition(Vec3(5, 0.5f, -8));
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(5, 5, -8), Vec3(0, -1, 0), Far, Everything, Ignore)), "tile");
}

TEST_F(QueryTest, StaticFacadeAsksTheCurrentWorld) {
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0))), "zone");
    // Changes what UseGlobal means for later queries. The explicit Collide in the last check
    // overrides it, so the trigger is found again.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0))), "ground");
    EXPECT_EQ(NameOf(Physics::Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), Far, Usual, Collide)), "zone");
}

}  // namespace
}  // namespace engine
