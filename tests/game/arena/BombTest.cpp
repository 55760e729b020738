/*
 * Steps a small world at 60 frames a second and checks a bomb's timing from the call of BombFall
 * to the landing callback. With both arguments at 1 the bomb waits hidden for a second, falls for
 * a second, then runs the callback and is destroyed. The first test follows a bomb built from its
 * template with its shadow and explosion effect, the second a bare component without a visible
 * body.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/Bomb.h"
#include "game/arena/templates/BombTemplate.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BombTest : public ::testing::Test {
protected:
    void Run(double seconds) {
        // The small margin absorbs the rounding of the summed frame times. Run(0.5) should take 30
        // steps, and a sum just below 0.5 would otherwise add a 31st.
        for (double at = 0; at < seconds - 1e-9; at += kFrame)
            world.StepFrame(kFrame);
    }

    engine::World world;
};

TEST_F(BombTest, ABombHangsHiddenForItsDelayThenFallsAndLandsTwoSecondsAfterItWasPlaced) {
    engine::GameObject* object = world.Instantiate(BombTemplate(), {3, 0, 2}, engine::Quaternion::identity);
    auto* bomb = object->GetComponent<Bomb>();
    // The raw bomb pointer dangles after the landing, so its end is read through this Ref, which
    // turns false.
    engine::Ref<Bomb> alive(bomb);
    engine::Transform* body = bomb->bomb.Get();
    int landings = 0;
    bomb->BombFall(1, 1, [&] { ++landings; });

    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({3, 10, -8});
    eye->transform().LookAt(engine::Vec3(3, 0, 2));
    const auto& drawn = world.System<engine::RenderSystem>().BuildDrawList();
    EXPECT_TRUE(std::any_of(drawn.shadows.begin(), drawn.shadows.end(), [](const engine::ShadowDraw& shadow) {
        return glm::distance(shadow.center, engine::Vec3(3, kBombLandingLift, 2)) < 0.05f;
    })) << "a shadow on the platform's top marks where the bomb will land";

    Run(0.95);
    EXPECT_FALSE(body->gameObject().activeSelf()) << "hidden while it waits";
    EXPECT_NEAR(body->localPosition().y, kBombDropHeight, 1e-4);
    Run(0.5);
    EXPECT_TRUE(body->gameObject().activeSelf()) << "shown once it falls";
    EXPECT_LT(body->localPosition().y, kBombDropHeight);
    EXPECT_GT(body->localPosition().y, 0);
    Run(0.5);
    EXPECT_EQ(landings, 0) << "still falling at 1.95 s";
    // The runs add up to 2.05 s here, just past the landing due at 2 s.
    Run(0.1);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(alive) << "the bomb is gone once it exploded";
    auto effects = world.FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(
        glm::distance(effects.front()->transform().position(), engine::Vec3(3, 0.3f + kBombLandingLift, 2)),
        0, 1e-4);
    // Without a parent the effect isn't destroyed along with the bomb's object.
    EXPECT_EQ(effects.front()->transform().parent(), nullptr);
}

TEST_F(BombTest, ABombWithoutABodyStillLandsOnTime) {
    engine::GameObject* object = world.CreateGameObject("Bare bomb");
    auto* bomb = object->AddComponent<Bomb>();
    int landings = 0;
    bomb->BombFall(1, 1, [&] { ++landings; });
    Run(1.95);
    EXPECT_EQ(landings, 0);
    Run(0.1);
    EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace game
