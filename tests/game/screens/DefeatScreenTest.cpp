/*
 * Drives the defeat screen through its real buttons and checks what the player sees, what is paid
 * and where the flow goes next. LevelEndTest provides the scene, the level type and the user data,
 * and it records requests for a main screen in mainScreens instead of opening one. Retry passes
 * through a popup before the level starts again, while the revive button either skips the level or
 * calls the mode's revive handler. Scene and type must be set before Result is called, because
 * Result copies them.
 */
#include "game/screens/DefeatScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/meta/PopupRank.h"
#include "game/screens/PopupTrophyCount.h"
#include "game/ui/VLButton.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

using DefeatScreenTest = LevelEndTest;

// The title follows the scene, and in Gameplay it carries the user's level number. The revive
// label follows the level type: the three bonus types offer SKIP, the default type REVIVE.
TEST_F(DefeatScreenTest, TitleAndReviveLabelBySceneAndLevelType) {
    struct Case {
        SceneIndex scene;
        LEVEL_TYPE type;
        const char* title;
        const char* revive;
    };
    const Case cases[] = {
        {SceneIndex::Challenge, LEVEL_TYPE::DEFAULT, "Challenge", "REVIVE"},
        {SceneIndex::ColorRace, LEVEL_TYPE::DEFAULT, "Color Race", "REVIVE"},
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, "Level 9", "REVIVE"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS, "Level 9", "SKIP"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_FALL, "Level 9", "SKIP"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_BOMB, "Level 9", "SKIP"},
    };
    user().level = 9;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title + std::string(" ") + test.revive);
        InScene(test.scene, test.type);
        DefeatScreen* screen = DefeatScreen::Show(Result(2));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->levelLb->text, test.title);
        EXPECT_EQ(screen->reviveText->text, test.revive);
    }
}

TEST_F(DefeatScreenTest, TheRetryButtonWaitsThreeSecondsAtEveryOpeningAndTheDataIsSaved) {
    // Emptying the store first means that a key found afterwards was written by opening the
    // screen.
    GameHost::Prefs().DeleteAll();
    DefeatScreen* screen = DefeatScreen::Show(Result(1));
    EXPECT_TRUE(GameHost::Prefs().HasKey(Database::kKey));
    // 2.9 and then 3.1 seconds after opening: a margin on both sides of three seconds, so the test
    // does not hang on one exact frame.
    RunSeconds(2.9);
    EXPECT_FALSE(Shown(screen->retryButton->gameObject()));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(screen->retryButton->gameObject()));
    // The screen is still open with its button visible, so this checks that a repeated Show hides
    // the button and starts the wait anew.
    DefeatScreen::Show(Result(1));
    EXPECT_FALSE(Shown(screen->retryButton->gameObject()));
}

TEST_F(DefeatScreenTest, RetryInTheArenaPaysFiftyThenTheRankPopupRetriesTheLevel) {
    user().level = 4;
    DefeatScreen* screen = DefeatScreen::Show(Result(3));
    // Past the three-second wait, so that the retry button can be pressed.
    RunSeconds(3.1);
    ASSERT_TRUE(Press("DefeatScreen/retryButton"));
    EXPECT_EQ(user().money, 50);
    PopupRank* rank = PopupRank::Instance();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->killText->text, "3");
    EXPECT_FALSE(rank->isWin());
    // In the arena the rank popup lies over the defeat screen, which stays current and visible
    // beneath it.
    EXPECT_EQ(gui->GetCurrentScreen(), screen);
    EXPECT_TRUE(Shown(screen->gameObject()));

    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupRank/GetKill"));
    RunSeconds(2);
    ASSERT_TRUE(Press("PopupRank/Ok"));
    // A retry keeps the level number; a single request for a main screen restarts it.
    EXPECT_EQ(user().level, 4);
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});
}

TEST_F(DefeatScreenTest, RetryInASideModeShowsTheUnchangedTrophyTotalThenRetries) {
    user().challengeTrophyCount = 1234;
    InScene(SceneIndex::Challenge);
    DefeatScreen* screen = DefeatScreen::Show(Result(0));
    // Called directly rather than through the button, so the three-second wait does not matter
    // here.
    screen->ClaimGold();
    EXPECT_EQ(user().money, 50);
    ASSERT_NE(PopupTrophyCount::Instance(), nullptr);
    EXPECT_EQ(PopupTrophyCount::Instance()->trophyCountText->text, "1,234");
    // Unlike in the arena, the defeat screen is gone once the popup is up. The retry is held back
    // until the popup closes, which is why mainScreens is still empty.
    EXPECT_EQ(DefeatScreen::Instance(), nullptr);
    EXPECT_TRUE(mainScreens.empty());
    ASSERT_TRUE(Press("PopupTrophyCount/Close"));
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});
}

TEST_F(DefeatScreenTest, TheRevivedAdSkipsABonusLevelAndRevivesEverywhereElse) {
    user().level = 10;
    InScene(SceneIndex::Gameplay, LEVEL_TYPE::BONUS_BOMB);
    DefeatScreen::Show(Result(5));
    ASSERT_TRUE(Press("DefeatScreen/SkipLevel"));  // ads are off: the reward comes at once
    EXPECT_EQ(user().level, 11);
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});

    int raceRevives = 0;
    std::vector<bool> challengeRevives;
    // Recorders take the place of the two side modes' revive handlers. The challenge one also
    // keeps its argument, which must be true.
    LevelFlow::Mode(SceneIndex::ColorRace).revive = [&](bool) { ++raceRevives; };
    LevelFlow::Mode(SceneIndex::Challenge).revive = [&](bool fullHealth) {
        challengeRevives.push_back(fullHealth);
    };
    for (SceneIndex scene : {SceneIndex::ColorRace, SceneIndex::Challenge, SceneIndex::Gameplay}) {
        InScene(scene);
        DefeatScreen* screen = DefeatScreen::Show(Result(0));
        ASSERT_TRUE(Press("DefeatScreen/SkipLevel"));
        // Only hidden: the play screen that the revive opens takes the screen layer.
        EXPECT_FALSE(Shown(screen->gameObject()));
    }
    EXPECT_EQ(raceRevives, 1);
    EXPECT_EQ(challengeRevives, std::vector<bool>{true});
    // Still the 11 reached by skipping the bonus level: the three revives did not advance it.
    EXPECT_EQ(user().level, 11);
}

TEST_F(DefeatScreenTest, NoRewardedAdLeavesTheScreenAsItWas) {
    // With ads on and none loaded, the press itself still succeeds but no reward follows, so the
    // screen must neither hide nor close.
    adsOn = true;
    DefeatScreen* screen = DefeatScreen::Show(Result(2));
    ASSERT_TRUE(Press("DefeatScreen/SkipLevel"));
    EXPECT_TRUE(Shown(screen->gameObject()));
    EXPECT_EQ(DefeatScreen::Instance(), screen);
    EXPECT_TRUE(mainScreens.empty());
}

}  // namespace
}  // namespace game::testing
