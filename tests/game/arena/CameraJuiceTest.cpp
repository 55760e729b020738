/*
 * Checks that slow motion, shake and hit-stop change how the game looks and not how a level comes
 * out. One test plays the same seeded level to its end with and without reduce motion and compares
 * the two recorded endings. The other sets the effects off directly and reads the camera offset,
 * the held frames and the trauma.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/arena/CameraJuice.h"
#include "game/screens/PopupUnlockProgress.h"
#include "game/screens/VictoryScreen.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game::testing {
namespace {

class CameraJuiceTest : public ArenaWorldTest {
protected:
    struct Ending {
        int framesToLevelEnd = 0;
        float slowestScale = 1;
        float scaleAfter = 0;
        double gameSecondsToLevelEnd = 0;
        int money = 0;
        int level = 0;
        engine::Vec3 playerAt{0};
    };

    static bool LevelEndShown() { return VictoryScreen::Instance() || PopupUnlockProgress::Instance(); }

    // Plays a few seconds of a level, takes the bots away as knock-outs
    // would, and runs on until the level-end panels open.
    Ending PlayToTheEnd(bool reduceMotion) {
        DropWorld();
        MakeWorld(7);
        // MakeWorld creates a new manager and config, so the setting and the levels must be
        // written after it, and before Start builds the level from them.
        manager->data.setting.reduceMotion = reduceMotion;
        config->Levels = {{MapType::Hexagon3X3, 4, EightStickerTheme()}};
        Start(2);
        Run(2);
        PinCharacters();
        // RemoveBot takes the bot out of the list, so the front is read afresh on every pass.
        // Removing the last one brings on the slow motion and the win.
        while (!controller->GetBots().empty())
            controller->RemoveBot(controller->GetBots().front().Get());
        Ending ending;
        const double start = world->time().time;
        // The cap of 600 frames, 10 s at full speed, ends the loop if no panel opens. Frames count
        // real time while the world's clock slows down, which is why both are recorded.
        while (!LevelEndShown() && ending.framesToLevelEnd < 600) {
            Frames(1);
            ++ending.framesToLevelEnd;
            ending.slowestScale = std::min(ending.slowestScale, engine::Time::timeScale());
        }
        ending.gameSecondsToLevelEnd = world->time().time - start;
        Frames(90);
        ending.scaleAfter = engine::Time::timeScale();
        ending.money = manager->data.user.money;
        ending.level = manager->data.user.level;
        if (Player* player = Player::Instance.Get())
            ending.playerAt = player->transform().position();
        return ending;
    }
};

TEST_F(CameraJuiceTest, TheLastKnockOutPlaysSlowlyAndTheLevelEndsTheSameWay) {
    // The second call drops the first world, so the calm run lives on only in the values copied
    // into its Ending. The controller asserted on below belongs to the slow run.
    const Ending calm = PlayToTheEnd(true);
    const Ending slow = PlayToTheEnd(false);
    ASSERT_TRUE(controller->isLevelPass());
    ASSERT_TRUE(LevelEndShown());

    EXPECT_EQ(calm.slowestScale, 1.0f) << "reduce motion: no slow motion";
    EXPECT_FLOAT_EQ(slow.slowestScale, CameraJuice::kSlowMotionScale);
    EXPECT_EQ(slow.scaleAfter, 1.0f) << "the game is back to full speed";
    // A second of real time at a third of the speed: about 40 frames more.
    EXPECT_NEAR(slow.framesToLevelEnd - calm.framesToLevelEnd, 40, 3);
    // The same game time passes before the level-end panels, and the same things come of it.
    EXPECT_NEAR(slow.gameSecondsToLevelEnd, calm.gameSecondsToLevelEnd, 1.0 / 60);
    EXPECT_EQ(slow.money, calm.money);
    EXPECT_EQ(slow.level, calm.level);
    EXPECT_LT(glm::distance(slow.playerAt, calm.playerAt), 1e-3f);
}

TEST_F(CameraJuiceTest, ShakeAndHitStopTouchOnlyThePictureAndReduceMotionStopsThem) {
    Start(2);
    auto* juice = CameraJuice::Instance.Get();
    ASSERT_TRUE(juice && juice->camera);
    CameraJuice::Shake(0.8f);
    CameraJuice::HitStop(4);
    Frames(1);
    EXPECT_GT(glm::length(juice->camera->drawOffset), 0.0f);
    // Four frames were asked for and one has been drawn, so three are left.
    EXPECT_EQ(world->System<engine::RenderSystem>().heldFrames(), 3);
    Frames(60);
    EXPECT_EQ(juice->trauma(), 0.0f) << "the shake fades within a second";

    // Reduce motion is switched on in the middle of a running level, so the effects have to heed
    // it without a rebuild.
    manager->data.setting.reduceMotion = true;
    CameraJuice::Shake(1);
    CameraJuice::HitStop(4);
    CameraJuice::SlowMotion();
    Frames(1);
    EXPECT_EQ(juice->trauma(), 0.0f);
    EXPECT_EQ(world->System<engine::RenderSystem>().heldFrames(), 0);
    EXPECT_FALSE(juice->slowing());
}

}  // namespace
}  // namespace game::testing
