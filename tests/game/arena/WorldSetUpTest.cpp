/*
 * Builds arena levels through the fixture and checks the world that comes out: map, scenery,
 * sticker board, bots, player and cameras. A test may first edit the config or a map template,
 * then calls Build with a level number and sometimes a level type, steps frames where it needs
 * them, and reads the controller and the live objects. Build leaves the level waiting with its
 * bots inactive; StartGame sets the match going. The last tests query a built level for random
 * points, platforms that stay and characters near a point.
 */
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/arena/templates/MapTemplates.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game::testing {
namespace {

using WorldSetUpTest = ArenaWorldTest;

// Level numbers count from 1, so with ten configurations level 11 lands on index (11 - 1) % 10 =
// 0, the hexagon map with five bots.
TEST_F(WorldSetUpTest, ALevelPastTheLastConfigurationWrapsToTheFirst) {
    config->Levels.clear();
    config->Levels.push_back({MapType::Hexagon4X4, 5, TestTheme({"dog", "cat"}, "FarmyardScenery")});
    // Starts at 1 because one entry is already in the list. The fillers differ from it in map, bot
    // count and theme, so picking a wrong entry fails the checks below.
    for (int filler = 1; filler < 10; ++filler)
        config->Levels.push_back({MapType::Square3X3, 2, EightStickerTheme()});

    Build(11);
    Frames(1);
    EXPECT_EQ(controller->map()->platforms.size(), 16u);
    EXPECT_EQ(controller->map()->gameObject().name, "Map Hexagon4X4");
    EXPECT_EQ(controller->GetBots().size(), 5u);
    EXPECT_EQ(controller->background()->gameObject().name, "Scenery Farmyard");
    ASSERT_EQ(controller->stickers().size(), 2u);
    EXPECT_EQ(controller->stickers()[1].Sprite, "cat");
    EXPECT_EQ(controller->currentLevelType, LEVEL_TYPE::DEFAULT);
}

struct BonusCase {
    LEVEL_TYPE type;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BonusCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const BonusCase& bonus, std::ostream* out) {
    *out << bonus.name;
}

class BonusSetUpTest : public ArenaWorldTest, public ::testing::WithParamInterface<BonusCase> {};

// The bonus type overrides the map and bot count of the configuration but keeps its theme: level 2
// asks for Square4X4 and 4 bots, and gets the bonus map and 15 bots with the Funfair scenery.
TEST_P(BonusSetUpTest, BonusLevelsBrawlOnTheBonusMapWithFifteenBotsInTheLevelsTheme) {
    config->Levels = {{MapType::Square3X3, 3, EightStickerTheme()},
                      {MapType::Square4X4, 4, TestTheme({"ball"}, "FunfairScenery")}};
    Build(2, GetParam().type);
    Frames(1);
    EXPECT_EQ(controller->currentLevelType, GetParam().type);
    EXPECT_EQ(controller->map()->gameObject().name, "Map Bonus");
    EXPECT_EQ(controller->GetBots().size(), 15u);
    EXPECT_EQ(controller->background()->gameObject().name, "Scenery Funfair");
    EXPECT_FALSE(controller->background()->boardContainer->activeSelf())
        << "no sticker board in a bonus level";
}

// The last argument turns each name into a test name suffix, so the names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, BonusSetUpTest,
                         ::testing::Values(BonusCase{LEVEL_TYPE::BONUS, "Bonus"},
                                           BonusCase{LEVEL_TYPE::BONUS_BOMB, "BonusBomb"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldSetUpTest, BotsStartClearOfThePlayerAndOfEachOther) {
    Build(1, LEVEL_TYPE::BONUS);
    const engine::Vec3 player = Player::Instance->transform().position();
    const auto& bots = controller->GetBots();
    ASSERT_EQ(bots.size(), 15u);
    for (std::size_t index = 0; index < bots.size(); ++index) {
        const engine::Vec3 at = bots[index]->transform().position();
        EXPECT_GE(glm::distance(at, player), 2.0f) << "bot " << index;
        for (std::size_t other = 0; other < index; ++other) {
            EXPECT_GE(glm::distance(at, bots[other]->transform().position()), 0.5f)
                << index << " and " << other;
        }
        EXPECT_FALSE(bots[index]->gameObject().activeSelf()) << "bots wait for the match";
    }
    for (const std::string& line : warnings)
        EXPECT_EQ(line.find("no free place"), std::string::npos) << line;
}

TEST_F(WorldSetUpTest, BotPlacementOnACrampedMapEndsAndStillPlacesEveryBot) {
    // One tiny platform: no point of it is 2 clear of the player.
    controller->mapTemplates[0] = [](engine::Transform* parent) {
        Map* map = MapBuilder::MakeMap(parent, "Cramped", {engine::Color::White()}, -4, -10);
        MapBuilder::AddPlatform(*map, {MapBuilder::Shape::Square, 0.8f, 0.5f, true}, {0, 0, 0});
        return &map->gameObject();
    };
    // The search for a free spot has to be bounded: no point here can satisfy it, so endless
    // retries would hang in this call. The level still gets its 3 bots, and a warning tells that
    // the distances were given up.
    Build(1);
    EXPECT_EQ(controller->GetBots().size(), 3u);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("no free place") != std::string::npos;
    }));
}

TEST_F(WorldSetUpTest, TheFallingTilesLevelPlacesOneBotPerStartPoint) {
    Build(3, LEVEL_TYPE::BONUS_FALL);
    auto* map = dynamic_cast<MapBonusFall*>(controller->map());
    ASSERT_NE(map, nullptr);
    const auto& bots = controller->GetBots();
    ASSERT_EQ(bots.size(), map->botSpawnTransList.size());
    for (std::size_t index = 0; index < bots.size(); ++index) {
        // Bot i belongs to start point i and stands 0.15 above it: a point at height 0 gives a bot
        // at height 0.15.
        EXPECT_NEAR(glm::distance(bots[index]->transform().position(),
                                  map->botSpawnTransList[index]->position() + engine::Vec3(0, 0.15f, 0)),
                    0, 1e-3);
    }
    EXPECT_NEAR(glm::distance(Player::Instance->transform().position(),
                              map->playerSpawnTrans->position() + engine::Vec3(0, 0.15f, 0)),
                0, 1e-3);
    EXPECT_TRUE(controller->stickers().empty());
    EXPECT_FALSE(controller->background()->boardContainer->activeSelf());
}

TEST_F(WorldSetUpTest, BuildingTwiceLeavesOnePlayerOneMapOneSceneryAndOneSetOfBots) {
    Build(1);
    Build(1);  // in the same frame
    Frames(1);
    Build(1);  // and again on a later one
    Frames(2);
    EXPECT_EQ(CountUnderController<Player>(), 1u);
    EXPECT_EQ(CountUnderController<Bot>(), 3u);
    EXPECT_EQ(controller->GetBots().size(), 3u);
    // Counting over the whole world as well catches leftovers that hang outside the controller,
    // which the counts under it would miss.
    EXPECT_EQ(world->FindObjectsOfType<Map>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Background>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Player>().size(), 1u);
    for (const auto& bot : controller->GetBots())
        EXPECT_TRUE(bot->transform().IsChildOf(controller->transform()));
}

TEST_F(WorldSetUpTest, ABuiltLevelWaitsWithTheCloseUpCameraAndStartingShowsThePlayCamera) {
    // Build follows a Start here, so the checks cover the return to the waiting state and not just
    // a new controller.
    Start(1);
    Build(1);
    Frames(1);
    EXPECT_FALSE(controller->isGameStart());
    EXPECT_FALSE(controller->isLevelPass());
    EXPECT_TRUE(controller->closeVCam->gameObject().activeSelf());
    EXPECT_EQ(controller->vCam->follow.Get(), &Player::Instance->transform());
    EXPECT_EQ(controller->closeVCam->follow.Get(), &Player::Instance->transform());
    EXPECT_EQ(controller->stickerRoundCount(), 0);
    Run(4);
    EXPECT_EQ(controller->stickerRoundCount(), 0) << "nothing runs before the match starts";

    controller->StartGame();
    EXPECT_TRUE(controller->isGameStart());
    EXPECT_FALSE(controller->closeVCam->gameObject().activeSelf());
    for (const auto& bot : controller->GetBots())
        EXPECT_TRUE(bot->gameObject().activeSelf());
}

TEST_F(WorldSetUpTest, ARebuildPutsTheCamerasBackToTheirAuthoredDistances) {
    // Read before the first Build, so these are the authored values. An authored 10 would become
    // 12.5 with the factor 1.25, and the second Build has to bring back 10, or factors would carry
    // over from level to level.
    const float play = controller->vCamFT()->cameraDistance;
    const float close = controller->closeVCamFT()->cameraDistance;
    Build(1);
    controller->SetCameraDistanceFactor(1.25f);
    Build(1);
    EXPECT_FLOAT_EQ(controller->vCamFT()->cameraDistance, play);
    EXPECT_FLOAT_EQ(controller->closeVCamFT()->cameraDistance, close);
}

TEST_F(WorldSetUpTest, RandomPointsLieOnPlatformsAtThePlayersHeight) {
    Build(1);
    const float height = Player::Instance->transform().position().y;
    for (int draw = 0; draw < 50; ++draw) {
        const engine::Vec3 point = controller->GetRandomPos();
        EXPECT_FLOAT_EQ(point.y, height);
        const auto platforms = Platforms();
        const bool onAPlatform = std::any_of(platforms.begin(), platforms.end(), [&](Platform* platform) {
            engine::Bounds box = platform->GetComponent<engine::Collider>()->bounds();
            return std::abs(point.x - box.center.x) <= box.extents.x &&
                   std::abs(point.z - box.center.z) <= box.extents.z;
        });
        EXPECT_TRUE(onAPlatform) << point.x << ", " << point.z;
    }
}

TEST_F(WorldSetUpTest, AStayingPlatformIsAskedForBetweenRoundsAnyPlatformAnswers) {
    Build(1);
    // Every platform will fall between rounds.
    const auto platforms = Platforms();
    // With no staying platform to offer, the call falls back to any of them. The pick is random,
    // hence several draws.
    for (int draw = 0; draw < 10; ++draw) {
        const engine::Vec3 at = controller->GetRandomPlatformPos(false);
        EXPECT_TRUE(std::any_of(platforms.begin(), platforms.end(), [&](Platform* platform) {
            return glm::distance(platform->transform().position(), at) < 1e-4f;
        }));
    }
    // Needs a map of at least five platforms. With one platform staying, the random pick has a
    // single candidate, so each draw must return it.
    Platform* stays = platforms[4];
    stays->willFall = false;
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_NEAR(glm::distance(controller->GetRandomPlatformPos(false), stays->transform().position()), 0,
                    1e-4);
    }
}

TEST_F(WorldSetUpTest, NearbyBotsAreListedOnceEachAndThePlayerIsFoundByItsLayer) {
    Start(1, LEVEL_TYPE::BONUS);
    Bot* bot = controller->GetBots().front().Get();
    const engine::Vec3 at = bot->transform().position();
    const std::vector<Bot*> near = controller->GetNearbyBots(at, 0.6f);
    // Counts this bot instead of checking the size of the list: start spots may be only 0.5 apart,
    // so a neighbour can also fall within the 0.6 radius.
    EXPECT_EQ(std::count(near.begin(), near.end(), bot), 1) << "a bot with many colliders counts once";
    EXPECT_TRUE(controller->CheckPlayer(Player::Instance->transform().position(), 0.5f));
    EXPECT_FALSE(
        controller->CheckPlayer(Player::Instance->transform().position() + engine::Vec3(30, 0, 0), 1));
}

}  // namespace
}  // namespace game::testing
