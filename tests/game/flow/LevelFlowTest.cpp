/*
 * Checks the order in which the level flow calls the arena and the screens when a level is
 * prepared, started, revived, won or lost. The fixture fills the Gameplay mode and the panels with
 * functions that append a short text to calls, so a test runs one flow step and compares the whole
 * list. Levels come from the manager's live data, and the arena's type from what its init was last
 * given. The skin progress screen is the one panel that holds the flow up, until its close
 * callback runs.
 */
#include "game/flow/LevelFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ConfigManager.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

std::string TypeText(LEVEL_TYPE type) {
    return std::string(LevelTypeName(type));
}

// The flow between a stand-in arena and stand-in panels that record what
// they are asked, in order; skins are won every 4 levels, three of them.
class LevelFlowTest : public CoreTest {
protected:
    // The functions installed here capture this, so they may only be called while the fixture is
    // alive.
    LevelFlowTest() {
        manager = CreateGameManager();
        ConfigManager* config = ConfigManager::Instance();
        config->gameCfg.UnlockSkinInterval = 4;
        config->Skins = {{Skin::Default, "a"}, {Skin::Skin1, "b"}, {Skin::Skin2, "c"}};

        GameMode& arena = LevelFlow::Mode(SceneIndex::Gameplay);
        arena.init = [this](int level, LEVEL_TYPE type) {
            // Remembers the type so that levelType can give it back, as a built arena would.
            // Without this a revive would reopen the play screen with the wrong type.
            calls.push_back("init " + std::to_string(level) + " " + TypeText(type));
            builtType = type;
        };
        arena.startGame = [this] { calls.push_back("start"); };
        arena.revive = [this](bool) { calls.push_back("revive"); };
        arena.levelType = [this] { return builtType; };

        LevelPanels& panels = LevelFlow::Panels();
        panels.showPlayScreen = [this](LEVEL_TYPE type) { calls.push_back("play " + TypeText(type)); };
        panels.showVictory = [this](const LevelResult& result) {
            calls.push_back("victory " + std::to_string(result.kills));
        };
        panels.showDefeat = [this](const LevelResult& result) {
            calls.push_back("defeat " + std::to_string(result.kills));
        };
        panels.showUnlockProgress = [this](const SkinConfig& skin, float progress,
                                           std::function<void()> onClose) {
            // The progress is written as a whole percentage. The quarters used here are exact in
            // binary, so the cut to int loses nothing.
            calls.push_back("unlock " + skin.Icon + " " + std::to_string(static_cast<int>(progress * 100)));
            // Kept and not run, which leaves the progress screen open until the test closes it.
            // Returning true tells the flow that the screen was shown.
            closeUnlock = std::move(onClose);
            return true;
        };
    }

    GameManager* manager = nullptr;
    LEVEL_TYPE builtType = LEVEL_TYPE::DEFAULT;
    std::vector<std::string> calls;
    std::function<void()> closeUnlock;
};

TEST_F(LevelFlowTest, AWinShowsTheSkinProgressOnlyAfterAnOrdinaryArenaLevelThatStillEarnsOne) {
    struct Case {
        SceneIndex mode;
        LEVEL_TYPE type;
        int level;
        std::vector<std::string> beforeClose;
    };
    // With a skin every 4 levels, level 3 is 3/4 of the way to the second skin, level 4 completes
    // it, and level 5 is 1/4 of the way to the third. The first skin is the default and is never a
    // goal. Bonus levels and other modes go straight to the victory.
    const Case cases[] = {
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 3, {"unlock b 75"}},
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 4, {"unlock b 100"}},
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 5, {"unlock c 25"}},
        // Level 9 would aim at a fourth skin: there is none, so the victory comes at once.
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 9, {"victory 6"}},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_FALL, 3, {"victory 6"}},
        {SceneIndex::ColorRace, LEVEL_TYPE::DEFAULT, 3, {"victory 6"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.level) + " " + TypeText(test.type));
        calls.clear();
        // Otherwise a case that shows no progress screen would run the callback left by the case
        // before.
        closeUnlock = nullptr;
        manager->data.user.level = test.level;
        // The kills pass through the flow unchanged, so the 6 in the victory text shows that the
        // same result arrives after the wait.
        LevelFlow::ReportWon({.mode = test.mode, .levelType = test.type, .level = test.level, .kills = 6});
        EXPECT_EQ(calls, test.beforeClose);
        if (closeUnlock) {
            closeUnlock();
            EXPECT_EQ(calls.back(), "victory 6") << "closing the progress opens the victory screen";
        }
    }
}

TEST_F(LevelFlowTest, ALossOpensTheDefeatScreenWithTheLevelsKills) {
    // A loss has no progress step in between: the defeat screen is the only call.
    LevelFlow::ReportLost({.kills = 2});
    EXPECT_EQ(calls, std::vector<std::string>{"defeat 2"});
}

TEST_F(LevelFlowTest, TheArenaBuildsTheSavedLevelAndOpensItsPlayScreenBeforeTheMatchStarts) {
    manager->data.user.level = 7;
    // Preparing builds the arena first and then opens the play screen; StartGame adds only the
    // start. Revive is given no type, so its second "play BONUS" comes from asking the arena.
    EXPECT_TRUE(LevelFlow::PrepareGame(SceneIndex::Gameplay, LEVEL_TYPE::BONUS));
    EXPECT_TRUE(LevelFlow::StartGame(SceneIndex::Gameplay));
    LevelFlow::Revive(SceneIndex::Gameplay);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"init 7 BONUS", "play BONUS", "start", "revive", "play BONUS"}));
}

TEST_F(LevelFlowTest, StartingALevelDirectlySavesItsNumberAndRefusesBadNumbersAndAMissingArena) {
    // The refused 0 must leave no trace: the list compared further down holds only the calls of
    // level 12.
    EXPECT_FALSE(LevelFlow::StartLevelDirectly(0));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "must be 1 or more"));
    EXPECT_TRUE(LevelFlow::StartLevelDirectly(12, LEVEL_TYPE::BONUS_BOMB));
    EXPECT_EQ(manager->data.user.level, 12);
    EXPECT_EQ(calls, (std::vector<std::string>{"init 12 BONUS_BOMB", "play BONUS_BOMB", "start"}));

    LevelFlow::Mode(SceneIndex::Gameplay).loaded = [] { return false; };
    // The arena is checked before the level is stored, so the refused 3 leaves the 12 in place.
    EXPECT_FALSE(LevelFlow::StartLevelDirectly(3));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no arena is loaded"));
    EXPECT_EQ(manager->data.user.level, 12);
    EXPECT_FALSE(LevelFlow::PrepareGame(SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT));
}

TEST_F(LevelFlowTest, ASideModeWithoutItsCallsIsNotPlayableAndStartsNothing) {
    // The fixture gives only Gameplay its functions. Both calls must fail for Challenge without
    // opening a play screen over a mode that cannot run.
    EXPECT_FALSE(LevelFlow::PrepareGame(SceneIndex::Challenge, LEVEL_TYPE::DEFAULT));
    EXPECT_FALSE(LevelFlow::StartGame(SceneIndex::Challenge));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::testing
