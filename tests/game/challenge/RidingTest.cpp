#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/challenge/MovingPlatform.h"
#include "tests/game/challenge/ChallengeWorldFixture.h"

namespace game::testing {

namespace {

// A start pad, a shuttle beside it that moves 8 along +X and back, and the
// finish pad further on.
class RidingTest : public ChallengeWorldTest {
protected:
    RidingTest() {
        MakeWorld(TestCourse({Still({0, 0, 0}, {6, 1, 6}), Shuttle({0, 0, 6}, {4, 0.6f, 4}, {8, 0, 0}, 2, 1),
                              Still({0, 0, 40}, {6, 1, 6})},
                             {0, 0, 0}, {0, 0, 40}));
        StartCourse();
        mover = world->FindObjectOfType<MovingPlatform>();
    }

    MovingPlatform* mover = nullptr;
};

TEST_F(RidingTest, StandingOnAShuttleCarriesThePlayerAndSteppingOffDetachesIt) {
    ASSERT_NE(mover, nullptr);
    PutPlayer({0, 0.05f, 6});
    RunUntil([this] { return player()->isOnPlatform(); }, 1);
    ASSERT_TRUE(player()->isOnPlatform());
    EXPECT_EQ(player()->transform().parent(), &mover->transform());
    const engine::Vec3 offset = PlayerAt() - mover->transform().position();
    // Out to the far end: the player stays where it stood on the platform.
    RunUntil([this] { return mover->transform().position().x > 7.9f; }, 4);
    const engine::Vec3 after = PlayerAt() - mover->transform().position();
    // Carried exactly: no slide along the way.
    EXPECT_NEAR(after.x, offset.x, 0.005f);
    EXPECT_NEAR(after.z, offset.z, 0.005f);
    EXPECT_TRUE(player()->isOnPlatform());

    // Off its end onto the pad: no longer the platform's child.
    mover->SetEnabled(false);
    PutPlayer({8, 0.05f, 6});
    Stick(-1, 0);
    RunUntil([this] { return PlayerAt().x < 4; }, 3);
    Stick(0, 0);
    Frames(3);
    EXPECT_EQ(player()->transform().parent(), nullptr);
}

TEST_F(RidingTest, APlayerWhoDiesWhileRidingComesBackWithoutAParent) {
    PutPlayer({0, 0.05f, 6});
    RunUntil([this] { return player()->isOnPlatform(); }, 1);
    ASSERT_EQ(player()->transform().parent(), &mover->transform());
    // Struck down where it rides (as by any "Ground" trigger it meets).
    engine::GameObject* hazard = world->CreateGameObject("Hazard");
    hazard->tag = "Ground";
    hazard->transform().SetPosition(PlayerAt() + engine::Vec3(0, 0.8f, 0));
    auto* box = hazard->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetTrigger(true);
    RunUntil([this] { return player()->isDead(); }, 1);
    ASSERT_TRUE(player()->isDead());
    hazard->SetActive(false);
    RunUntil([this] { return !player()->isDead(); }, 2);
    EXPECT_EQ(player()->transform().parent(), nullptr);
    EXPECT_NEAR(PlayerAt().z, 0, 0.01f);
    // The shuttle moves on without it.
    const engine::Vec3 at = PlayerAt();
    Run(1);
    EXPECT_NEAR(PlayerAt().x, at.x, 0.01f);
}

TEST_F(RidingTest, AShuttleWithoutRestMovesOnEveryStep) {
    // 8 along X in 2 s, no rest at either end.
    mover->waitTime = 0;
    float last = mover->transform().position().x;
    int still = 0;
    for (int step = 0; step < 400; ++step) {
        world->StepFrame(0.02);
        const float now = mover->transform().position().x;
        still += now == last ? 1 : 0;
        last = now;
    }
    EXPECT_EQ(still, 0);
}

TEST_F(RidingTest, ReleasingTheStickStopsThePlayerInTheSameStep) {
    Stick(0, 1);
    Run(0.5);
    auto* body = player()->GetComponent<engine::Rigidbody>();
    ASSERT_GT(body->velocity().z, 5);
    Stick(0, 0);
    world->StepFrame(0.02);
    EXPECT_FLOAT_EQ(body->velocity().x, 0);
    EXPECT_FLOAT_EQ(body->velocity().z, 0);
}

}  // namespace

}  // namespace game::testing
