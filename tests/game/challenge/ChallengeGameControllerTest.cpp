/*
 * Runs the challenge scene on a plain runway and checks what the controller keeps between falls:
 * the furthest checkpoint, the progress drawn from it, the lives and the saved hint flag. A fall
 * costs one of three lives and about a second later leads to a respawn or, after the third, to the
 * defeat screen. Some tests steer the player through the gates, others report checkpoints straight
 * to the controller.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/challenge/ChallengeCheckPoint.h"
#include "game/challenge/ChallengePlayScreen.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/DefeatScreen.h"
#include "game/ui/GUIManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/game/challenge/ChallengeWorldFixture.h"

namespace game::testing {

namespace {

// The runway with checkpoints a quarter and half way from start to finish.
class ChallengeGameControllerTest : public ChallengeWorldTest {
protected:
    ChallengeGameControllerTest() {
        // MakeWorld comes first because it sets the controller that StartCourse uses. The course
        // is 100 long from spawn to finish, so the gates at 25 and 50 stand for progress 0.25 and
        // 0.5.
        MakeWorld(Runway({{0, 0, 25}, {0, 0, 50}}));
        StartCourse();
    }

    ChallengeCheckPoint* CheckPoint(int index) const { return controller->checkPoints[index].Get(); }

    // Off the runway's side: a fall to the floor, then the second that follows.
    void FallAndWait() {
        // The runway is 8 wide, so x 30 is far past its edge at 4.
        PutPlayer({30, 0, 20});
        RunUntil([this] { return player()->isDead(); }, 5);
        Run(1.1);
    }

    DefeatScreen* OpenDefeatScreen() const {
        DefeatScreen* screen = DefeatScreen::Instance();
        return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
    }
};

TEST_F(ChallengeGameControllerTest, ProgressFollowsTheFurthestCheckpointAndNeverGoesBack) {
    EXPECT_FLOAT_EQ(controller->Progress(), 0);
    // Run through the quarter and the half-way gates.
    Stick(0, 1);
    RunUntil([this] { return controller->CurrentCheckPointIndex() == 1; }, 12);
    Stick(0, 0);
    EXPECT_FLOAT_EQ(controller->Progress(), 0.5f);
    EXPECT_TRUE(CheckPoint(0)->IsActivated());
    EXPECT_TRUE(CheckPoint(1)->IsActivated());

    // Back through the earlier gate: it is ignored, the respawn stays.
    Stick(0, -1);
    // Below 20 the player is back past the gate at 25, which it has then met a second time.
    RunUntil([this] { return PlayerAt().z < 20; }, 8);
    Stick(0, 0);
    EXPECT_EQ(controller->CurrentCheckPointIndex(), 1);
    // Reported anyway, an earlier checkpoint does not lower the progress.
    controller->SetCheckpoint(CheckPoint(0));
    EXPECT_FLOAT_EQ(controller->Progress(), 0.5f);

    // A new course clears both.
    controller->Init();
    Frames(2);
    EXPECT_FLOAT_EQ(controller->Progress(), 0);
    EXPECT_EQ(controller->CurrentCheckPointIndex(), -1);
    EXPECT_FALSE(CheckPoint(1)->IsActivated());
}

TEST_F(ChallengeGameControllerTest, AFallRespawnsAtTheLastCheckpointWithTheLivesLeft) {
    controller->SetCheckpoint(CheckPoint(1));
    FallAndWait();
    EXPECT_FALSE(player()->isDead());
    EXPECT_EQ(player()->Health(), 2);
    EXPECT_NEAR(PlayerAt().z, 50, 0.01f);
    EXPECT_EQ(ChallengePlayScreen::Instance()->healthText->text, "2");
}

TEST_F(ChallengeGameControllerTest, TheThirdFallOpensTheDefeatScreenAndItsReviveRestoresThreeLives) {
    FallAndWait();
    FallAndWait();
    PutPlayer({30, 0, 20});
    RunUntil([this] { return player()->isDead(); }, 5);
    EXPECT_EQ(player()->Health(), 0);
    // The two runs bracket the delay: at 0.9 s the screen must still be closed, at 1.1 s open.
    Run(0.9);
    EXPECT_EQ(OpenDefeatScreen(), nullptr) << "the defeat screen waits a second";
    Run(0.2);
    ASSERT_NE(OpenDefeatScreen(), nullptr);

    ASSERT_TRUE(LevelFlow::Mode(SceneIndex::Challenge).revive);
    LevelFlow::Mode(SceneIndex::Challenge).revive(true);
    Frames(2);
    EXPECT_EQ(player()->Health(), 3);
    EXPECT_FALSE(player()->isDead());
    EXPECT_TRUE(player()->controlAllow);
    // No checkpoint was reached in this test, so the revive goes back to the start.
    EXPECT_NEAR(PlayerAt().z, 0, 0.01f);
    ASSERT_NE(ChallengePlayScreen::Instance(), nullptr);
    EXPECT_EQ(ChallengePlayScreen::Instance()->healthText->text, "3");
}

TEST_F(ChallengeGameControllerTest, TwoGroundTriggersInOneFallCostOneLife) {
    // A second deadly layer above the floor: the fall passes through both.
    engine::GameObject* upper = world->CreateGameObject("Upper ground");
    upper->tag = "Ground";
    upper->transform().SetPosition({30, -3, 20});
    auto* box = upper->AddComponent<engine::BoxCollider>();
    box->SetSize({10, 1, 10});
    box->SetTrigger(true);
    Frames(1);
    PutPlayer({30, 0, 20});
    // The run goes on past the first death so that the lower layer is met too. Three lives less
    // one leave 2; counting both layers would leave 1.
    RunUntil([this] { return PlayerAt().y < -9; }, 5);
    EXPECT_EQ(player()->Health(), 2);
}

TEST_F(ChallengeGameControllerTest, TheHintStaysUntilTheFirstCheckpointOncePerInstall) {
    ChallengePlayScreen* screen = ChallengePlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(manager->data.user.showChallengeTut);
    EXPECT_TRUE(screen->tut->activeSelf());
    // Reporting a checkpoint hides the hint and clears the saved flag, which is what keeps the
    // hint away at the next showing.
    controller->SetCheckpoint(CheckPoint(0));
    EXPECT_FALSE(screen->tut->activeSelf());
    EXPECT_FALSE(manager->data.user.showChallengeTut);

    // A new course, a new showing: no hint.
    controller->Init();
    Frames(1);
    controller->StartGame();
    Frames(1);
    EXPECT_FALSE(ChallengePlayScreen::Instance()->tut->activeSelf());
}

TEST_F(ChallengeGameControllerTest, TheBarMovesToTheProgressWithinAFewTenthsOfASecond) {
    engine::ui::Slider* bar = ChallengePlayScreen::Instance()->progressSlider.Get();
    controller->SetProgress(0.4f);
    Run(0.15);
    // After 0.15 s the bar must be on its way, neither still at the start nor already at the
    // target; by 0.35 s it has arrived.
    EXPECT_GT(bar->value(), 0.05f);
    EXPECT_LT(bar->value(), 0.4f);
    Run(0.2);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
}

}  // namespace

}  // namespace game::testing
