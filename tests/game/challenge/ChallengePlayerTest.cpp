/*
 * Checks the whole course of a first fall: death, camera shake, one life lost, then a respawn at
 * the start with control given back.
 */
#include "engine/physics/Rigidbody.h"
#include "game/arena/CameraJuice.h"
#include "game/challenge/MovingPlatform.h"
#include "game/screens/DefeatScreen.h"
#include "game/ui/GUIManager.h"
#include "tests/game/challenge/ChallengeWorldFixture.h"

namespace game::testing {

namespace {

class ChallengePlayerTest : public ChallengeWorldTest {
protected:
    ChallengePlayerTest() {
        MakeWorld(Runway({{0, 0, 50}}));
        StartCourse();
    }

    // Off the runway's side: a fall to the floor.
    void Fall() {
        PutPlayer({30, 0, 20});
        RunUntil([this] { return player()->isDead(); }, 5);
    }
};

TEST_F(ChallengePlayerTest, AFallShakesTheCameraCostsALifeAndRespawnsAtTheStartBeforeAnyCheckpoint) {
    Fall();
    ASSERT_TRUE(player()->isDead());
    ASSERT_NE(CameraJuice::Instance.Get(), nullptr);
    EXPECT_GT(CameraJuice::Instance->trauma(), 0.3f);
    EXPECT_EQ(player()->Health(), 2);
    // RunUntil also returns when its 3 s are up, so the next line checks again that the player is
    // alive.
    RunUntil([this] { return !player()->isDead(); }, 3);
    EXPECT_FALSE(player()->isDead());
    // The checkpoint at 50 was not reached, so z is 0.
    EXPECT_NEAR(PlayerAt().z, 0, 0.05f);
    EXPECT_NEAR(PlayerAt().x, 0, 0.05f);
    EXPECT_TRUE(player()->controlAllow);
}

}  // namespace

}  // namespace game::testing
