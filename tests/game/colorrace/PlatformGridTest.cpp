#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/core/ConfigManager.h"

namespace game {
namespace {

using engine::Vec3;

// A bare grid: `columns` x `rows` colorless platforms one unit apart (row r
// at z = r, column c at x = c - centre), the colors A, B, C (or as many as
// asked) in play, no scene around it.
class PlatformGridTest : public ::testing::Test {
protected:
    PlatformGridTest() {
        engine::ProcessState::ResetAll();
        world = std::make_unique<engine::World>();
        config = ConfigManager::Instance();
    }
    ~PlatformGridTest() override {
        world.reset();
        engine::ProcessState::ResetAll();
    }

    void Build(int columns, int rows, int maxRow, int colorCount = 3) {
        config->gameCfg.colorPlatformConfigs.clear();
        for (int color = 0; color < colorCount; ++color)
            config->gameCfg.colorPlatformConfigs.push_back({std::string(1, char('A' + color)), "", {}, ""});
        engine::GameObject* root = world->CreateGameObject("Grid");
        grid = root->AddComponent<ColorRacePlatformController>();
        grid->gridLayout = {columns, rows, 1, 1};
        grid->maxRowBetweenSameColor = maxRow;
        grid->fallingPlatformContainer = &world->CreateGameObject("Falling", &root->transform())->transform();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                engine::GameObject* object = world->CreateGameObject("Platform", &root->transform());
                object->transform().SetLocalPosition(
                    {static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1), 0,
                     static_cast<float>(row)});
                grid->platforms.emplace_back(object->AddComponent<ColorRacePlatform>());
            }
        }
    }

    const ColorPlatformConfig* Color(int index) const { return &config->gameCfg.colorPlatformConfigs[index]; }
    const ColorPlatformConfig* At(int platformIndex) const {
        return grid->platforms[platformIndex]->PlatformConfig();
    }

    std::unique_ptr<engine::World> world;
    ConfigManager* config = nullptr;
    ColorRacePlatformController* grid = nullptr;
};

TEST_F(PlatformGridTest, AColorMissingForTwoRowsIsForcedInRowTwoFirstInListOrder) {
    // One platform a row: row 0 and row 1 are dealt (two different colors),
    // so row 2 must take the first color in list order that row 1 did not.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Shared().Seed(seed);
        Build(1, 3, 2);
        grid->RandomizeColor();
        ASSERT_NE(At(0), At(1));
        const ColorPlatformConfig* expected = At(1) == Color(0) ? Color(1) : Color(0);
        EXPECT_EQ(At(2), expected);
    }
}

TEST_F(PlatformGridTest, NoColorIsMissingFromMoreThanOneRowInARow) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Shared().Seed(seed);
        Build(2, 40, 2, 4);
        grid->RandomizeColor();
        for (int row = 0; row + 1 < 40; ++row) {
            std::set<const ColorPlatformConfig*> seen;
            for (int index = row * 2; index < row * 2 + 4; ++index)
                seen.insert(At(index));
            EXPECT_EQ(seen.size(), 4u) << "rows " << row << " and " << row + 1;
        }
    }
}

TEST_F(PlatformGridTest, ThePickIsDrawnForEveryPlatformAndAForcedColorLeavesItInTheDeck) {
    // One platform a row, three colors: rows 0 and 1 deal two cards, the deck
    // keeps one, and from row 2 on every platform is forced. Each forced
    // platform still draws its pick from the one-card deck.
    constexpr int kRows = 12;
    engine::Random::Shared().Seed(9);
    Build(1, kRows, 2);
    grid->RandomizeColor();
    const std::uint32_t after = engine::Random::Shared().NextUInt();

    engine::Random replay(9);
    replay.Range(0, 3);
    replay.Range(0, 2);
    for (int forced = 2; forced < kRows; ++forced)
        replay.Range(0, 1);
    EXPECT_EQ(after, replay.NextUInt());
}

TEST_F(PlatformGridTest, ARowDealsTheRestOfTheDeckAfterItsForcedColors) {
    // With maxRowBetweenSameColor 1 every row begins A, B, C (forced) and its
    // fourth platform is dealt from the deck row 0 left: never the card row
    // 0 took last, which a deck emptied by the forced picks could deal again.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Shared().Seed(seed);
        Build(4, 2, 1);
        grid->RandomizeColor();
        EXPECT_EQ(At(4), Color(0));
        EXPECT_EQ(At(5), Color(1));
        EXPECT_EQ(At(6), Color(2));
        EXPECT_NE(At(7), At(3));
    }
}

TEST_F(PlatformGridTest, TheNearestSafePlatformIsAheadOrTheFirstOfTheColor) {
    Build(1, 6, 100);
    // z:      0  1  2  3  4  5
    // color:  A  B  A  B  A  C
    for (int index : {0, 2, 4})
        grid->platforms[index]->SetPlatformConfig(Color(0));
    for (int index : {1, 3})
        grid->platforms[index]->SetPlatformConfig(Color(1));
    grid->platforms[5]->SetPlatformConfig(Color(2));
    struct Case {
        Vec3 from;
        int color;
        float expectedZ;
    };
    const Case cases[] = {
        {{0, 0, 7}, 0, 0},     // 3 units past every A: the first A in list order
        {{0, 0, 7}, 2, 5},     // the only C, 2 units behind, is still where to run
        {{0, 0, 1.2f}, 0, 2},  // A at 0 is 1.2 behind: the one ahead wins
        {{0, 0, 2.5f}, 0, 2},  // 0.5 behind still counts, and is nearest
        {{0, 0, -3}, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.from.z);
        EXPECT_FLOAT_EQ(grid->GetNearestPlatformPos(test.from, Color(test.color)).z, test.expectedZ);
    }
}

TEST_F(PlatformGridTest, AForwardPointStaysOnTheGridAtHeightZero) {
    Build(5, 3, 2);  // five columns one unit wide: x within +-2.5
    engine::Random::Shared().Seed(3);
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 atEdge = grid->GetRandomForwardPlatformPos({2.4f, 0.7f, 10}, 10, 20);
        EXPECT_LE(atEdge.x, 2.5f);
        EXPECT_GE(atEdge.x, 0.9f);
        EXPECT_EQ(atEdge.y, 0);
        EXPECT_GE(atEdge.z, 20);
        EXPECT_LE(atEdge.z, 30);
        EXPECT_GE(grid->GetRandomForwardPlatformPos({-9, 3, 0}, 10, 20).x, -2.5f);
    }
}

}  // namespace
}  // namespace game
