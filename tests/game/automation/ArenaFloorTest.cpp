/*
 * These tests check the flat floor model that automation uses to judge where a player can stand
 * and run. Platform corners go in, each set becomes a convex piece, and queries then answer how
 * far a point is from an edge, which piece holds it, whether a run crosses the gaps and which
 * pieces a route visits. Most cases share one small layout, so distances can be worked out by
 * hand. The last test builds the floor from a live Map twice with the same Kept store and checks
 * that stale outlines are not reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/arena/Map.h"
#include "game/arena/Platform.h"
#include "game/automation/ArenaFloor.h"

namespace game {
namespace {

using engine::Vec2;

// A square platform top of the given side around a centre.
std::vector<Vec2> Square(Vec2 centre, float side) {
    const float half = side * 0.5f;
    return {centre + Vec2(-half, -half), centre + Vec2(half, -half), centre + Vec2(half, half),
            centre + Vec2(-half, half)};
}

// Three squares of side 3.4 in a row along +X, 4.2 apart (gaps of 0.8), and
// one more above the first, across a gap of 2.2.
ArenaFloor RowWithFarPlatform() {
    ArenaFloor floor;
    // Pieces get the indices 0 to 3 in the order they are added. The row covers x from -1.7 to
    // 1.7, 2.5 to 5.9 and 6.7 to 10.1, and the fourth piece starts at y = 3.9, which is 2.2 above
    // the first.
    for (int column = 0; column < 3; ++column)
        floor.Add(Square({4.2f * column, 0}, 3.4f), 0, column);
    floor.Add(Square({0, 5.6f}, 3.4f), 0, 3);
    return floor;
}

TEST(ArenaFloor, OutlinesAreTheHullsOfTheCorners) {
    ArenaFloor floor;
    // Box corners come top and bottom, in any order; an inner point and a
    // repeated corner change nothing.
    floor.Add({{1, 1}, {-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}, {-1, -1}});
    floor.Add({{0, 0}, {1, 1}, {2, 2}});  // collinear: no area, no piece
    ASSERT_EQ(floor.pieces().size(), 1u);
    const ArenaFloor::Piece& piece = floor.pieces()[0];
    EXPECT_EQ(piece.outline.size(), 4u);
    EXPECT_NEAR(piece.centre.x, 0, 1e-6);
    // The radius reaches from the centre to the farthest corner, here the square root of 2.
    EXPECT_NEAR(piece.radius, 1.41421f, 1e-4);
    EXPECT_NEAR(ArenaFloor::Inside(piece, {0, 0}), 1, 1e-6);
    // Inside gives the distance to the nearest edge, positive within the piece and negative
    // outside: the edge is at 1, so 1 - 0.75 = 0.25.
    EXPECT_NEAR(ArenaFloor::Inside(piece, {0.75f, 0}), 0.25f, 1e-6);
    EXPECT_LT(ArenaFloor::Inside(piece, {1.5f, 0}), 0);
}

TEST(ArenaFloor, ClearanceAndPiecesUnderAPoint) {
    ArenaFloor floor = RowWithFarPlatform();
    // An unsafe piece still counts as floor. It drops out only where a query asks for safe pieces,
    // as the last column shows.
    floor.pieces()[1].safe = false;
    struct Case {
        Vec2 point;
        float clearance;  // of the whole floor
        int piece;        // PieceAt with no margin
        int safePiece;    // PieceAt of safe pieces only
    };
    // Clearance is measured from the nearest edge at 1.7 from a centre: 1.7 - 1.2 = 0.5 on the
    // middle platform, 1.7 - 2.1 = -0.4 in the gap and 1.7 - 2.0 = -0.3 off the outer side.
    const Case cases[] = {
        {{0, 0}, 1.7f, 0, 0},
        {{4.2f, 1.2f}, 0.5f, 1, -1},  // on the unsafe middle platform
        {{2.1f, 0}, -0.4f, -1, -1},   // in the gap between the first two
        {{-2.0f, 0}, -0.3f, -1, -1},  // off the outer edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << ", " << c.point.y);
        EXPECT_NEAR(floor.Clearance(c.point), c.clearance, 1e-4);
        EXPECT_EQ(floor.PieceAt(c.point), c.piece);
        EXPECT_EQ(floor.PieceAt(c.point, 0, true), c.safePiece);
    }
    // The edge is 1.7 - 1.5 = 0.2 away, less than the margin of 0.5.
    EXPECT_EQ(floor.PieceAt({0, 1.5f}, 0.5f), -1);  // nearer the edge than the margin
    // The point lies on piece 1, which is unsafe. Of the safe ones, piece 2 begins 2.2 away and
    // piece 0 ends 2.8 away.
    EXPECT_EQ(floor.NearestPiece({4.5f, 0}, true), 2);
    // A floor without pieces reports a hugely negative clearance, so no point counts as being on
    // it.
    EXPECT_LT(ArenaFloor().Clearance({0, 0}), -1000);
}

TEST(ArenaFloor, RunsCrossNarrowGapsButNeverEndOverTheVoid) {
    const ArenaFloor floor = RowWithFarPlatform();
    struct Case {
        const char* what;
        Vec2 from, to;
        bool crossable;
    };
    const Case cases[] = {
        {"within one platform", {-1, -1}, {1, 1}, true},
        {"over the 0.8 gap", {0, 0}, {4.2f, 0}, true},
        {"over two gaps", {0, 0}, {8.4f, 0}, true},
        {"over the 2.2 gap", {0, 0}, {0, 5.6f}, false},
        {"off the outer edge", {0, 0}, {-2.5f, 0}, false},
        {"into the gap", {0, 0}, {2.1f, 0}, false},
        {"from a gap back onto a platform", {2.1f, 0}, {4.2f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument is the widest gap a run may cross, so 0.8 passes and 2.2 does not. The
        // end has to lie on a platform, while the start may be over a gap.
        EXPECT_EQ(floor.Crossable(c.from, c.to, 1.0f), c.crossable);
    }
}

TEST(ArenaFloor, ALookAheadThatEndsInAGapStillLandsBeyondIt) {
    const ArenaFloor floor = RowWithFarPlatform();
    struct Case {
        const char* what;
        Vec2 direction;
        float reach;
        bool lands;
    };
    // From the centre of the first platform the edge is 1.7 away. A reach of 2.0 ends inside the
    // gap, and it lands only if a platform follows in that direction within the allowed gap.
    const Case cases[] = {
        {"short of the edge", {1, 0}, 1.6f, true},
        {"ending in the 0.8 gap", {1, 0}, 2.0f, true},
        {"off the outer edge", {-1, 0}, 2.0f, false},
        {"towards the platform past the 2.2 gap", {0, 1}, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(floor.RunLands({0, 0}, c.direction, c.reach, 1.0f), c.lands);
    }
}

TEST(ArenaFloor, RoutesGoRoundHolesOrNowhere) {
    // A 3 x 3 grid without its middle platform: corner to opposite corner
    // goes along the sides (five platforms), never across the hole.
    ArenaFloor grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            grid.Add(Square({4.2f * column, 4.2f * row}, 3.4f), 0, row * 3 + column);
        }
    }
    // Leaving out the middle shifts the later indices: the far corner is platform 8 but piece 7.
    // Indices are therefore looked up by point, and the check below compares platform numbers.
    const int first = grid.PieceAt({0, 0});
    const int last = grid.PieceAt({8.4f, 8.4f});
    const std::vector<int> route = grid.Route(first, last, 1.0f);
    // Diagonal neighbours are 0.8 apart on both axes, about 1.13 from corner to corner. That
    // exceeds the limit of 1.0, so no route can cut a corner and five is the shortest.
    ASSERT_EQ(route.size(), 5u);
    EXPECT_EQ(route.front(), first);
    EXPECT_EQ(route.back(), last);
    for (int piece : route)
        EXPECT_NE(grid.pieces()[piece].platform, 4);

    const ArenaFloor row = RowWithFarPlatform();
    EXPECT_TRUE(row.Route(0, 3, 1.0f).empty());  // only across the wide gap
    // A route to the piece it starts on is that piece alone, not an empty list, which stands for
    // no route. An index that does not exist also gives an empty list.
    EXPECT_EQ(row.Route(2, 2, 1.0f), std::vector<int>{2});
    EXPECT_TRUE(row.Route(0, 9, 1.0f).empty());
}

TEST(ArenaFloor, KeptOutlinesFollowEveryChangeOfAPlatformOrWhatHoldsIt) {
    struct Change {
        const char* what;
        void (*apply)(engine::Transform& holder, engine::Transform& platform, engine::BoxCollider& box);
    };
    const Change changes[] = {
        {"the holder moves",
         [](auto& holder, auto&, auto&) {
             holder.SetPosition({0.5f, 0, 0});
         }},
        {"the holder turns",
         [](auto& holder, auto&, auto&) { holder.SetRotation(engine::Quaternion::Euler(0, 30, 0)); }},
        {"the platform grows",
         [](auto&, auto& platform, auto&) {
             platform.SetLocalScale({2, 1, 2});
         }},
        {"the box changes",
         [](auto&, auto&, auto& box) {
             box.SetSize({1, 1, 3});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        engine::World world;
        engine::GameObject* holder = world.CreateGameObject("Holder");
        // The platform is a child of the holder, so moving or turning the holder shifts its world
        // corners while its own local transform stays the same.
        engine::GameObject* top = world.CreateGameObject("Platform", &holder->transform());
        auto* box = top->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 1, 2});
        Map* map = world.CreateGameObject("Map")->AddComponent<Map>();
        map->platforms.emplace_back(top->AddComponent<Platform>());

        ArenaFloor::Kept kept;
        const ArenaFloor before = ArenaFloor::OfMap(*map, 0.5f, 1, 1, kept);
        ASSERT_EQ(before.pieces().size(), 1u);
        change.apply(holder->transform(), top->transform(), *box);
        const ArenaFloor after = ArenaFloor::OfMap(*map, 0.5f, 1, 1, kept);
        // An empty store forces the outline to be worked out anew, giving the reference for the
        // reused one.
        ArenaFloor::Kept fresh;
        const ArenaFloor expected = ArenaFloor::OfMap(*map, 0.5f, 1, 1, fresh);
        ASSERT_EQ(after.pieces().size(), 1u);
        // Proves that the change really altered the outline. Without it, a change with no effect
        // would satisfy the comparison with the fresh result even if the old outline had been
        // reused.
        EXPECT_NE(after.pieces()[0].outline, before.pieces()[0].outline);
        EXPECT_EQ(after.pieces()[0].outline, expected.pieces()[0].outline);
        EXPECT_EQ(after.pieces()[0].radius, expected.pieces()[0].radius);
    }
}

}  // namespace
}  // namespace game
