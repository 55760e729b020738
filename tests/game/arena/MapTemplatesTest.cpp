/*
 * Instantiates the map templates in an otherwise empty world and checks the layout that the match
 * relies on. The parameterised test covers the five ordinary maps, the last test the stacked tiles
 * of the falling bonus level. Rays cast through the physics world confirm that characters start on
 * solid ground, and the heights of the triggers confirm that whoever falls off passes them below
 * the platforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/Map.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Platform.h"
#include "game/arena/templates/MapTemplates.h"

namespace game {
namespace {

// The triggers of a map: tag to height.
std::vector<std::pair<std::string, float>> Triggers(const engine::GameObject& root) {
    // A list of pairs keeps two triggers with the same tag apart, so their number can be checked
    // as well.
    std::vector<std::pair<std::string, float>> found;
    for (engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>()) {
        if (collider->isTrigger())
            found.emplace_back(collider->gameObject().tag, collider->transform().position().y);
    }
    return found;
}

struct LayoutCase {
    MapType type;
    std::size_t platforms;
};

// The test library finds this by argument type, so it must stay in the namespace of LayoutCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << MapTypeName(layout.type);
}

class MapLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    engine::World world;
};

TEST_P(MapLayoutTest, PlatformsFloatOverTheFallAndGroundTriggersWithOneWhereThePlayerStarts) {
    engine::GameObject* root = world.Instantiate(MapTemplates::Get(GetParam().type));
    Map* map = root->GetComponent<Map>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->platforms.size(), GetParam().platforms);
    EXPECT_GE(map->platformColors.size(), 2u);

    // The player starts at the origin: a ray down from just above it meets a platform top at 0.
    auto hit = world.System<engine::PhysicsWorld>().Raycast({0, 1, 0}, {0, -1, 0}, 2);
    // The ray starts at height 1 and is 2 long, so it can meet surfaces between 1 and -1. A map
    // with a gap at the origin gives no hit, and the test stops before it reads one.
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->collider->CompareTag(ArenaTags::kPlatform));
    EXPECT_NEAR(hit->point.y, 0, 1e-3);

    for (const auto& platform : map->platforms) {
        EXPECT_TRUE(platform->gameObject().CompareTag(ArenaTags::kPlatform));
        // The bonus map may leave out the sticker background. The other layouts need it on each
        // platform.
        EXPECT_TRUE(platform->stickerBgRend || GetParam().type == MapType::Bonus);
    }
    const auto triggers = Triggers(*root);
    auto height = [&](const char* tag) {
        auto found = std::find_if(triggers.begin(), triggers.end(),
                                  [&](const auto& entry) { return entry.first == tag; });
        // A missing tag gives a huge height, which fails the comparisons below instead of passing
        // unnoticed.
        return found == triggers.end() ? 1e9f : found->second;
    };
    EXPECT_LT(height(ArenaTags::kFall), -2);
    // Ground lies below fall, so a falling character meets the fall trigger first.
    EXPECT_LT(height(ArenaTags::kGround), height(ArenaTags::kFall));
}

// The map's name becomes part of the test's name, so MapTypeName may return letters, digits and
// underscores but no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Layouts, MapLayoutTest,
                         ::testing::Values(LayoutCase{MapType::Square3X3, 9},
                                           LayoutCase{MapType::Square4X4, 16},
                                           LayoutCase{MapType::Hexagon3X3, 9},
                                           LayoutCase{MapType::Hexagon4X4, 16},
                                           LayoutCase{MapType::Bonus, 25}),
                         [](const auto& info) { return std::string(MapTypeName(info.param.type)); });

TEST(MapBonusFallTest, StackedFloorsOfTilesOnTheTileLayerWithAStartOnATileForEveryone) {
    engine::World world;
    engine::GameObject* root = world.Instantiate(MapTemplates::BonusFall());
    auto* map = root->GetComponent<MapBonusFall>();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->platforms.empty());
    std::vector<float> floors;
    for (const auto& platform : map->platforms) {
        // Checks the real type of the object, not the type the list is declared with.
        ASSERT_NE(dynamic_cast<MiniPlatform*>(platform.Get()), nullptr);
        EXPECT_EQ(platform->gameObject().layer, ArenaLayers::kTile);
        // Rounding puts tiles with small differences in height on one floor: -0.05 and 0.02 both
        // give 0. Floors therefore need to be about a unit or more apart to be counted separately.
        const float top = std::round(platform->transform().position().y);
        if (std::find(floors.begin(), floors.end(), top) == floors.end())
            floors.push_back(top);
    }
    EXPECT_GE(floors.size(), 2u);
    EXPECT_LE(floors.size(), 3u);

    ASSERT_TRUE(map->playerSpawnTrans);
    // One start point for each bot that the level creates. A bot more or less in the constant must
    // go along with a change in the template.
    ASSERT_EQ(map->botSpawnTransList.size(), static_cast<std::size_t>(MapTemplates::kBonusFallBots));
    auto& physics = world.System<engine::PhysicsWorld>();
    std::vector<engine::Transform*> starts{map->playerSpawnTrans.Get()};
    for (const auto& spawn : map->botSpawnTransList)
        starts.push_back(spawn.Get());
    for (engine::Transform* start : starts) {
        SCOPED_TRACE(start->gameObject().name);
        // The ray runs from 0.5 above the start point to 0.5 below it. The mask leaves out
        // everything but tiles, so a trigger in between can't be taken for ground.
        auto hit = physics.Raycast(start->position() + engine::Vec3(0, 0.5f, 0), {0, -1, 0}, 1,
                                   ArenaLayers::kTileMask);
        ASSERT_TRUE(hit.has_value()) << "a start point over a tile";
        EXPECT_NEAR(hit->point.y, 0, 1e-3) << "on the top floor";
        for (engine::Transform* other : starts) {
            if (other != start) {
                // Starts closer than 1 could put two characters inside each other.
                EXPECT_GT(glm::distance(other->position(), start->position()), 1.0f);
            }
        }
    }
    const auto triggers = Triggers(*root);
    // The exact number matters: with no triggers the loop below would check nothing and pass.
    ASSERT_EQ(triggers.size(), 2u);
    // Both triggers lie under the lowest floor, so dropping from one floor to the next doesn't
    // count as leaving the arena.
    for (const auto& [tag, y] : triggers)
        EXPECT_LT(y, *std::min_element(floors.begin(), floors.end())) << tag;
}

}  // namespace
}  // namespace game
