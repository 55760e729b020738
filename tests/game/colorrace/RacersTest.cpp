#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/RagDollController.h"
#include "tests/game/colorrace/ColorRaceWorldFixture.h"

namespace game::testing {
namespace {

class RacersTest : public ColorRaceWorldTest {
protected:
    // The race started and run until the player steers (3 s), bots pinned.
    void StartAndSteer() {
        const double start = StartPinned();
        RunTo(start, 3.2);
        ASSERT_TRUE(player()->controlAllow);
    }
    engine::Rigidbody& Body(engine::Component& racer) { return *racer.GetComponent<engine::Rigidbody>(); }
    // The racer put on the last row, half a unit before the finish line.
    void BeforeTheLine(engine::Component& racer) {
        racer.transform().SetPosition({0, 0, race->finishZ() - 1.2f});
        Frames(2);
    }
};

TEST_F(RacersTest, TheStickSetsThePlayersSpeedAlongTheWorldAxes) {
    StartAndSteer();
    const float speed = player()->speed();
    ASSERT_GT(speed, 0);
    struct Case {
        float horizontal, vertical;
    };
    for (const Case& stick : {Case{0.5f, 0}, Case{0, 1}, Case{-1, 0}, Case{0.6f, 0.8f}}) {
        SCOPED_TRACE(stick.horizontal);
        Stick(stick.horizontal, stick.vertical);
        Frames(6);
        // Read after the physics step, which has taken its friction off.
        const engine::Vec3 velocity = Body(*player()).velocity();
        EXPECT_NEAR(velocity.x, stick.horizontal * speed, 0.03f * speed);
        EXPECT_NEAR(velocity.z, stick.vertical * speed, 0.03f * speed);
        player()->transform().SetPosition({0, 0, -5});
        Frames(2);
    }
}

TEST_F(RacersTest, CrossingTheFinishWinsOneTrophyOnceAndTheVictoryASecondLater) {
    StartAndSteer();
    const int trophies = manager->data.user.colorRaceTrophyCount;
    BeforeTheLine(*player());
    Stick(0, 1);
    Run(0.5);
    Stick(0, 0);
    EXPECT_TRUE(player()->isFinished());
    EXPECT_FALSE(player()->controlAllow);
    EXPECT_EQ(manager->data.user.colorRaceTrophyCount, trophies + 1);
    EXPECT_TRUE(wins.empty());
    player()->Finish();  // a second touch of the line
    Run(1.1);
    EXPECT_EQ(manager->data.user.colorRaceTrophyCount, trophies + 1);
    EXPECT_EQ(wins, std::vector<int>{10});
    // A winner who slips off the track afterwards has still won.
    player()->transform().SetPosition({40, 0, race->finishZ()});
    Run(3);
    EXPECT_TRUE(losses.empty());
}

TEST_F(RacersTest, FallingToTheGroundShakesTheCameraAndLosesASecondLater) {
    StartAndSteer();
    player()->transform().SetPosition({40, 0, 30});  // beside the track
    for (int frame = 0; frame < 120 && !player()->isDead(); ++frame)
        Frames(1);
    ASSERT_NE(CameraJuice::Instance.Get(), nullptr);
    EXPECT_GT(CameraJuice::Instance->trauma(), 0.3f);
    Run(1);
    EXPECT_TRUE(player()->isDead());
    ASSERT_TRUE(player()->GetComponent<RagDollController>()->isRagDoll());
    Run(1.2);
    EXPECT_EQ(losses, std::vector<int>{0});
    EXPECT_TRUE(wins.empty());
}

TEST_F(RacersTest, BotsSendNoMovementWhileTheOtherColorsAreDown) {
    const double start = StartPinned();
    RunTo(start, 10.1);
    ASSERT_TRUE(race->isPlatformFalling);
    std::vector<float> runTimes;
    for (const auto& bot : race->bots())
        runTimes.push_back(bot->runTime());
    RunTo(start, 11.9);
    for (std::size_t index = 0; index < runTimes.size(); ++index)
        EXPECT_EQ(race->bots()[index]->runTime(), runTimes[index]) << index;
}

TEST_F(RacersTest, ABotThatCannotReachItsTargetGivesUpAfter5SecondsAndHopsOnAfterItsWait) {
    const double start = StartPinned();
    RunTo(start, 4.2);
    // The race holds still from here: only the bot's own rules run.
    race->StopAllRoutines();
    ColorRaceBot* bot = race->bots().front().Get();
    const engine::Vec3 at = bot->transform().position();
    bot->SetDestination(at + engine::Vec3(0, 0, 30));  // pinned, it never gets there
    Run(5.1);
    EXPECT_LT(glm::distance(bot->destination(), at), 0.01f);
    // It now waits out the 10 s of its order, then picks a point 10 to 20 ahead.
    const float wait = bot->idleTime();
    EXPECT_GT(wait, 0);
    Run(wait - 0.2f);
    EXPECT_LT(glm::distance(bot->destination(), at), 0.01f);
    Run(0.4);
    EXPECT_GE(bot->destination().z - at.z, 10 - 1e-3f);
    EXPECT_LE(bot->destination().z - at.z, 20 + 1e-3f);
}

TEST_F(RacersTest, AFinishedBotNeverMovesAgainAndFallsWhenItsPlatformDrops) {
    const double start = StartPinned();
    RunTo(start, 4.2);
    ColorRaceBot* bot = race->bots().front().Get();
    Body(*bot).SetKinematic(false);
    const ColorRacePlatform* platform = grid().platforms[grid().platforms.size() - 3].Get();
    bot->transform().SetPosition(platform->transform().position() + engine::Vec3(0, 0.35f, 0));
    Frames(3);
    bot->Finish();
    const engine::Vec3 at = bot->transform().position();
    bot->SetDestination(at + engine::Vec3(0, 0, -8));
    bot->moveAllow = true;
    Run(1);
    EXPECT_LT(glm::distance(bot->transform().position(), at), 0.05f);
    // The next call is some other color: its platform goes, and the bot with it.
    for (const auto& other : grid().Colors()) {
        if (other != platform->PlatformConfig()) {
            grid().SetActivePlatform(other);
            break;
        }
    }
    Run(2);
    EXPECT_TRUE(bot->isRagDoll());
    Run(2.2);
    EXPECT_FALSE(bot->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
