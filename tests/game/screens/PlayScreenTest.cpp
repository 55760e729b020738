/*
 * Drives the in-level screen through its Show call and reads back the caption, the hint, the enemy
 * strip and the grab pack offer. The scene is set to Gameplay before any test shows the screen.
 * The free pack hangs on one stored flag under "GrabPack": absent or false means still free, true
 * means an ad is needed, and the tests move between these states by writing the map or by pressing
 * the button.
 */
#include "game/screens/PlayScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/screens/EnemyRemain.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

class PlayScreenTest : public LevelFlowTest {
protected:
    PlayScreenTest() { loading->currentScene = SceneIndex::Gameplay; }

    std::map<std::string, bool>& FreeRewards() { return gameManager->data.user.freeFirstTimeRewardMap; }
    // An empty reference counts as not shown, so a missing object fails an expectation of true
    // rather than crashing the test.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
};

TEST_F(PlayScreenTest, CaptionOfferAndHintFollowTheLevelType) {
    gameManager->data.user.level = 12;
    struct Case {
        LEVEL_TYPE type;
        const char* label;
        bool grabPack;
        bool strip;
        const char* hint;
    };
    // The order matters, because the same screen is shown again with no dismissal in between. The
    // last row repeats the first to prove that "AVOID BOMB!" is wiped by a plain level.
    const Case cases[] = {
        {LEVEL_TYPE::DEFAULT, "LEVEL 12", true, false, ""},
        {LEVEL_TYPE::BONUS, "BONUS LEVEL", false, false, "SMASH THEM ALL!"},
        {LEVEL_TYPE::BONUS_FALL, "BONUS LEVEL", false, true, "DON'T FALL!"},
        {LEVEL_TYPE::BONUS_BOMB, "BONUS LEVEL", false, false, "AVOID BOMB!"},
        {LEVEL_TYPE::DEFAULT, "LEVEL 12", true, false, ""},  // a hint never stays behind
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.hint);
        PlayScreen* screen = PlayScreen::Show(entry.type);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PlayScreen::Instance(), screen);
        EXPECT_EQ(screen->levelLabel->text, entry.label);
        EXPECT_EQ(Shown(screen->getGrabPackButton), entry.grabPack);
        EXPECT_EQ(screen->enemyRemain->gameObject().activeSelf(), entry.strip);
        EXPECT_EQ(screen->bonusLevelText->text, entry.hint);
    }
}

TEST_F(PlayScreenTest, TheLevelTitleHasFadedBeforeTheFirstStickerShowsAndReturnsWithTheNextLevel) {
    // The second round starts with the title faded to 0 by the first, so its check at 0.5 s proves
    // that Show brings the alpha back to 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::DEFAULT);
        ASSERT_NE(screen, nullptr);
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(screen->levelLabel->color.a, 1);
        RunSeconds(1.5);  // the sticker shows on the board, often behind the title, 2 s into a round
        EXPECT_FLOAT_EQ(screen->levelLabel->color.a, 0);
    }
}

TEST_F(PlayScreenTest, TheFirstGrabPackIsFreeAndEveryLaterOneCostsAnAd) {
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    EXPECT_TRUE(screen->isFreeGrabPack());
    EXPECT_FALSE(Shown(screen->grabPackAdsIcon));
    // Show itself must add the key, since at() throws when it is absent. Only the press below
    // turns it to true.
    EXPECT_EQ(FreeRewards().at("GrabPack"), false) << "the key is added as unspent";
    ASSERT_TRUE(Press("PlayScreen/GetGrabPack"));
    EXPECT_FALSE(Shown(screen->getGrabPackButton));
    EXPECT_EQ(FreeRewards().at("GrabPack"), true);

    // A revive in the same level already asks for an ad, as does the next level.
    PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    EXPECT_FALSE(screen->isFreeGrabPack());
    EXPECT_TRUE(Shown(screen->grabPackAdsIcon));
    EXPECT_TRUE(Shown(screen->getGrabPackButton));
}

TEST_F(PlayScreenTest, AnUnspentStoredKeyStillGivesTheFreePack) {
    FreeRewards()["GrabPack"] = false;
    EXPECT_TRUE(PlayScreen::Show(LEVEL_TYPE::DEFAULT)->isFreeGrabPack());
}

TEST_F(PlayScreenTest, WithoutARewardedAdThePackIsNotGiven) {
    // A spent free pack forces the path through an ad, which the press then can't get.
    FreeRewards()["GrabPack"] = true;
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    ASSERT_TRUE(Press("PlayScreen/GetGrabPack"));
    EXPECT_TRUE(Shown(screen->getGrabPackButton)) << "no ad is loaded: the offer stays";
}

TEST_F(PlayScreenTest, WithAdsSwitchedOffTheRewardComesAtOnce) {
    // The link answers that ads should not be shown, so the reward is granted without one even
    // though the free pack is spent.
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    FreeRewards()["GrabPack"] = true;
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    ASSERT_TRUE(Press("PlayScreen/GetGrabPack"));
    EXPECT_FALSE(Shown(screen->getGrabPackButton));
    EXPECT_EQ(FreeRewards().at("GrabPack"), true);
}

}  // namespace
}  // namespace game::testing
