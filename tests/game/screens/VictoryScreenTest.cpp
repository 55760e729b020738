/*
 * Tests the screen after a win: its title, the reward, the two ways to claim it, the kill cam
 * offer and the panel that follows. Show takes the level's result and sets everything from it; a
 * claim then pays through flying coins, so the balance is checked only after they have landed. The
 * way on depends on the scene: an arena win leads to the rank popup, a side mode win to the trophy
 * count and then the main screen. A stored flag decides whether the multiplied claim is free or
 * needs an ad.
 */
#include "game/screens/VictoryScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/meta/PopupRank.h"
#include "game/replay/KillCamRequest.h"
#include "game/replay/RunRecording.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/screens/MultiplierBar.h"
#include "game/screens/PopupTrophyCount.h"
#include "game/ui/VLButton.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

class VictoryScreenTest : public LevelEndTest {
protected:
    // The once-free multiplied claim already spent.
    void SpendFreeClaim() { user().freeFirstTimeRewardMap[VictoryScreen::kFreeRewardKey] = true; }
    // Every coin of a claim has landed by then.
    void LetCoinsLand() { RunSeconds(1.6); }
};

TEST_F(VictoryScreenTest, TitleAndRewardBySceneAndLevelType) {
    struct Case {
        SceneIndex scene;
        LEVEL_TYPE type;
        int kills;
        const char* title;
        const char* reward;
    };
    // The reward is 100 plus 10 for each kill: 5 kills give 150, none gives 100, and 100,000 give
    // 1,000,100, which also tests the separators. Only the plain bonus type changes the title in
    // the arena; the fall and bomb types keep the level number.
    const Case cases[] = {
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 5, "Level 7", "150"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS, 15, "Bonus Level", "250"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_FALL, 4, "Level 7", "140"},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_BOMB, 0, "Level 7", "100"},
        {SceneIndex::ColorRace, LEVEL_TYPE::DEFAULT, 10, "Color Race", "200"},
        {SceneIndex::Challenge, LEVEL_TYPE::DEFAULT, 10, "Challenge", "200"},
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, 100'000, "Level 7", "1,000,100"},
    };
    user().level = 7;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title + std::string(" ") + test.reward);
        InScene(test.scene, test.type);
        VictoryScreen* screen = VictoryScreen::Show(Result(test.kills));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(VictoryScreen::Instance(), screen);
        EXPECT_EQ(screen->levelLb->text, test.title);
        EXPECT_EQ(screen->rewardLb->text, test.reward);
    }
}

// The kill cam is offered for an arena level with a knock-out in a run that records itself; a
// press asks whoever listens and changes nothing on the screen.
TEST_F(VictoryScreenTest, TheKillCamIsOfferedAfterAnArenaKnockOutOfARecordedRun) {
    struct Case {
        const char* name;
        SceneIndex scene;
        int kills;
        bool recorded;
        bool offered;
    };
    const Case cases[] = {
        {"arena", SceneIndex::Gameplay, 3, true, true},
        {"no knock-out", SceneIndex::Gameplay, 0, true, false},
        {"not recorded", SceneIndex::Gameplay, 3, false, false},
        {"color race", SceneIndex::ColorRace, 3, true, false},
        {"challenge", SceneIndex::Challenge, 3, true, false},
    };
    RunRecording recording{ReplayFile{}};
    int asked = 0;
    // The handler holds a reference to a local, so it has to be removed before the test ends.
    KillCamRequest::SetHandler([&asked] { ++asked; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RunRecording::SetCurrent(test.recorded ? &recording : nullptr);
        InScene(test.scene);
        VictoryScreen* screen = VictoryScreen::Show(Result(test.kills));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->killCamBtn->gameObject().activeSelf(), test.offered);
        // The screen is dismissed and given a second to leave, so every case starts from a new
        // showing.
        GUIManager::Instance()->DismissPanelById(UiPanelType::VictoryScreen);
        RunSeconds(1);
    }
    RunRecording::SetCurrent(&recording);
    InScene(SceneIndex::Gameplay);
    VictoryScreen* screen = VictoryScreen::Show(Result(3));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press("VictoryScreen/killCamButton"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(VictoryScreen::Instance(), screen);
    KillCamRequest::SetHandler(nullptr);
    EXPECT_FALSE(KillCamRequest::Ask()) << "nobody listens";
    RunRecording::SetCurrent(nullptr);
}

TEST_F(VictoryScreenTest, TheFirstVictoryOffersOnlyTheFreeMultipliedClaim) {
    VictoryScreen* screen = VictoryScreen::Show(Result(5));
    EXPECT_TRUE(screen->isFree());
    EXPECT_FALSE(Shown(*screen->adsIcon));
    // Five seconds are well past the 3 s after which the plain claim would show, so its absence is
    // not just a matter of waiting.
    RunSeconds(5);
    EXPECT_FALSE(Shown(screen->claimBtn->gameObject()));

    // The needle's section at the moment of the claim decides.
    screen->multiplierBar->SetMultiplier(3);
    EXPECT_EQ(screen->claimAdsTxt->text, "CLAIM 450");
    const int before = user().money;
    ASSERT_TRUE(Press("VictoryScreen/ClaimAds"));
    EXPECT_TRUE(user().freeFirstTimeRewardMap.at(VictoryScreen::kFreeRewardKey));
    LetCoinsLand();
    EXPECT_EQ(user().money, before + 450);
    EXPECT_EQ(screen->multiplierBar->CurrentMultiplier(), 3);  // the needle stopped there
    ASSERT_NE(PopupRank::Instance(), nullptr);
    EXPECT_EQ(PopupRank::Instance()->levelKillCount(), 5);
    EXPECT_TRUE(PopupRank::Instance()->isWin());
    EXPECT_EQ(gui->GetCurrentScreen(), screen);

    // From now on the multiplied claim costs an ad and the plain claim comes after 3 s.
    VictoryScreen::Show(Result(5));
    EXPECT_FALSE(screen->isFree());
    EXPECT_TRUE(Shown(*screen->adsIcon));
}

TEST_F(VictoryScreenTest, ThePlainClaimShowsAfterThreeSecondsAndPaysOnce) {
    SpendFreeClaim();
    VictoryScreen* screen = VictoryScreen::Show(Result(4));
    // The checks lie on both sides of the delay, at 2.9 s and at 3.1 s.
    RunSeconds(2.9);
    EXPECT_FALSE(Shown(screen->claimBtn->gameObject()));
    RunSeconds(0.2);
    ASSERT_TRUE(Shown(screen->claimBtn->gameObject()));
    const int before = user().money;
    ASSERT_TRUE(Press("VictoryScreen/claimBtn"));
    // The button still takes a second press, but the claim is made only once. The balance below
    // therefore rises by 140, for 4 kills, and not by 280.
    ASSERT_TRUE(Press("VictoryScreen/claimBtn"));
    EXPECT_TRUE(Press("VictoryScreen/ClaimAds"));  // refused: the claim is made
    LetCoinsLand();
    EXPECT_EQ(user().money, before + 140);
    // The break card stands for a second before the rank.
    EXPECT_NE(PopupBreakAds::Instance(), nullptr);
    EXPECT_EQ(PopupRank::Instance(), nullptr);
    // The rank comes only after the break card, so this wait has to be longer than the card's one
    // second.
    RunSeconds(1.1);
    ASSERT_NE(PopupRank::Instance(), nullptr);
    EXPECT_EQ(PopupRank::Instance()->levelKillCount(), 4);
    // Claimed, the plain button stays hidden at the next showing until its delay is over again.
    VictoryScreen::Show(Result(4));
    EXPECT_FALSE(Shown(screen->claimBtn->gameObject()));
}

TEST_F(VictoryScreenTest, TheMultipliedClaimAfterAnAdAndWithoutOne) {
    SpendFreeClaim();
    VictoryScreen* screen = VictoryScreen::Show(Result(2));
    // Two kills are worth 120, and four times that is the 480 expected below.
    screen->multiplierBar->SetMultiplier(4);
    const int before = user().money;
    // Ads off: the ad manager grants the reward at once.
    ASSERT_TRUE(Press("VictoryScreen/ClaimAds"));
    LetCoinsLand();
    EXPECT_EQ(user().money, before + 480);

    // No ad to be had: no claim, and the plain claim stays the way on.
    adsOn = true;
    VictoryScreen::Show(Result(2));
    ASSERT_TRUE(Press("VictoryScreen/ClaimAds"));
    LetCoinsLand();
    EXPECT_FALSE(screen->gotReward);
    EXPECT_EQ(user().money, before + 480);
    // Together with the 1.6 s for the coins this makes 3.6 s since the showing, past the delay of
    // the plain claim.
    RunSeconds(2);
    EXPECT_TRUE(Shown(screen->claimBtn->gameObject()));
}

TEST_F(VictoryScreenTest, WithoutNetworkBothClaimsAreRefusedWithTheNotice) {
    VictoryScreen* screen = VictoryScreen::Show(Result(3));
    // The network is cut after the screen has opened, so the refusal must come from the claims
    // themselves. They are called directly because the plain button is not on show yet.
    GameHost::SetReachability([] { return false; });
    screen->Claim();
    screen->ClaimAds();
    LetCoinsLand();
    EXPECT_FALSE(screen->gotReward);
    EXPECT_TRUE(IsOpen(gui->GetPanel(UiPanelType::PopupNoInternet)));
    // No money was given in this test, so a balance of 0 means that neither claim paid.
    EXPECT_EQ(user().money, 0);
}

TEST_F(VictoryScreenTest, ASideModeWinShowsItsTrophyTotalThenTheMainScreen) {
    SpendFreeClaim();
    // The popup has to show this total of 6 as it stands; the victory screen adds nothing to it.
    user().colorRaceTrophyCount = 6;
    InScene(SceneIndex::ColorRace);
    VictoryScreen* screen = VictoryScreen::Show(Result(10));
    RunSeconds(3.1);
    ASSERT_TRUE(Press("VictoryScreen/claimBtn"));
    LetCoinsLand();
    // Ten kills give 100 + 10 x 10 = 200, paid into a balance that began at 0.
    EXPECT_EQ(user().money, 200);
    RunSeconds(1.1);  // the break card
    PopupTrophyCount* trophies = PopupTrophyCount::Instance();
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(trophies->trophyCountText->text, "6");
    EXPECT_EQ(VictoryScreen::Instance(), nullptr);
    EXPECT_FALSE(Shown(screen->gameObject()));
    // The main screen must wait for the trophy popup to be closed. The list records each request
    // for it, so it stays empty until the press below adds exactly one.
    EXPECT_TRUE(mainScreens.empty());
    ASSERT_TRUE(Press("PopupTrophyCount/Close"));
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});
}

}  // namespace
}  // namespace game::testing
