#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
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

// What the renderer shows of a body this frame.
engine::Vec3 Drawn(engine::World& world, const engine::Rigidbody& body) {
    const engine::TimeState& time = world.time();
    const float share =
        std::clamp(static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime), 0.0f, 1.0f);
    return body.InterpolatedPose(share).position;
}

TEST_F(RidingTest, ARiderAndItsShuttleAreDrawnTogetherAndSmoothlyAt30And60FramesASecond) {
    for (const double frame : {1.0 / 30.0, 1.0 / 60.0}) {
        PutPlayer({mover->transform().position().x, 0.05f, 6});
        RunUntil([this] { return player()->isOnPlatform(); }, 1);
        // Wait for the start of a leg out (8 in 2 s: 4 a second).
        RunUntil([this] { return mover->transform().position().x == 0; }, 8);
        RunUntil([this] { return mover->transform().position().x > 0; }, 8);
        const auto* body = player()->GetComponent<engine::Rigidbody>();
        engine::Transform* look = mover->look.Get();
        ASSERT_NE(look, nullptr);
        std::optional<engine::Vec3> offset;
        engine::Vec3 lastLook = look->position();
        for (int index = 0; index < static_cast<int>(1.5 / frame); ++index) {
            world->StepFrame(frame);
            const engine::Vec3 seen = look->position();
            if (index > 0 && seen.x < 7.5f) {
                const float stride = seen.x - lastLook.x;
                EXPECT_NEAR(stride, 4 * frame, 4 * frame * 0.35)
                    << "frame " << index << " at " << 1 / frame << " fps";
            }
            lastLook = seen;
            const engine::Vec3 apart = Drawn(*world, *body) - seen;
            if (!offset)
                offset = apart;
            EXPECT_NEAR(apart.x, offset->x, 0.002f) << "frame " << index << " at " << 1 / frame << " fps";
            EXPECT_NEAR(apart.z, offset->z, 0.002f);
        }
    }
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
