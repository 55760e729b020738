/*
 * Drives small maps made by MapBuilder through fixed frames and checks how platforms fall, come
 * back, take their colour and, as tiles, vanish after a touch. PlatformTest owns the world and
 * builds the map; TileTest adds a single tile and a separate component that hosts the tile's
 * routine. World time moves only through Run, so a test acts, steps some seconds and then looks at
 * the state. Waits add up within a test: after Run(0.25) and Run(0.1) a touch is 0.35 s old.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/GameController.h"
#include "game/arena/Map.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Platform.h"
#include "game/arena/templates/MapBuilder.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Carries the routines a character would run.
class Carrier : public engine::Component {};

class PlatformTest : public ::testing::Test {
protected:
    // Steps whole frames until the summed time reaches the request. The 1e-9 keeps rounding in the
    // sum from adding a frame: Run(0.1) is 6 frames even if six additions land just below 0.1. A
    // time that is no whole number of frames is rounded up.
    void Run(double seconds) {
        for (double at = 0; at < seconds - 1e-9; at += kFrame)
            world.StepFrame(kFrame);
    }

    // A map of platforms at the given tops, built as a template is (every
    // Awake after the whole hierarchy exists).
    Map* MakeMap(const std::vector<engine::Vec3>& tops,
                 std::vector<engine::Color> palette = {engine::Color::White()}) {
        engine::GameObject* root = world.Instantiate([&](engine::Transform* parent) {
            Map* map = MapBuilder::MakeMap(parent, "Map", palette, -4, -10);
            for (const engine::Vec3& top : tops)
                MapBuilder::AddPlatform(*map, {}, top);
            return &map->gameObject();
        });
        return root->GetComponent<Map>();
    }

    engine::World world;
};

TEST_F(PlatformTest, FallLetsGravityTakeThePlatformAndShowBringsItBackFromBelow) {
    auto* platform = MakeMap({{4, 0, 0}})->platforms.front().Get();
    engine::GameObject* object = &platform->gameObject();
    const engine::Vec3 start = object->transform().position();
    Run(0.1);

    // Cleared first because a platform wakes with willFall set; only from false can the check
    // below show that Fall does not set it.
    platform->willFall = false;
    platform->Fall();
    EXPECT_FALSE(platform->isShow);
    EXPECT_FALSE(platform->willFall) << "falling leaves willFall alone";
    Run(1);
    EXPECT_LT(object->transform().position().y, start.y - 2) << "the platform drops under gravity";

    platform->Show();
    EXPECT_TRUE(platform->isShow);
    EXPECT_TRUE(object->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_NEAR(object->transform().position().y, start.y - 0.3f, 1e-4);
    // This looks partway up the 0.3 climb. The 0.35 s that follows makes 0.6 s in total, by which
    // the platform has to be back at its start.
    Run(0.25);
    EXPECT_GT(object->transform().position().y, start.y - 0.3f);
    EXPECT_LT(object->transform().position().y, start.y);
    Run(0.35);
    EXPECT_NEAR(object->transform().position().y, start.y, 1e-4);
    EXPECT_NEAR(glm::distance(object->transform().position(), start), 0, 1e-4);
}

TEST_F(PlatformTest, ShowOnAPlatformThatNeverFellDipsAndRises) {
    engine::GameObject* object = &MakeMap({{0, 0, 0}})->platforms.front()->gameObject();
    const engine::Vec3 start = object->transform().position();
    // A woken platform already has isShow set, so this proves that Show plays its dip and rise
    // regardless of that flag.
    object->GetComponent<Platform>()->Show();
    EXPECT_NEAR(object->transform().position().y, start.y - 0.3f, 1e-4);
    Run(0.6);
    EXPECT_NEAR(object->transform().position().y, start.y, 1e-4);
}

TEST_F(PlatformTest, AWokenPlatformWillFallAndHidesItsHighlight) {
    Platform* platform = MakeMap({{0, 0, 0}})->platforms.front().Get();
    EXPECT_TRUE(platform->isShow);
    EXPECT_TRUE(platform->willFall);
    ASSERT_TRUE(platform->highlight);
    EXPECT_FALSE(platform->highlight->activeSelf());
    platform->SetHighlight(true);
    EXPECT_TRUE(platform->highlight->activeSelf());
}

TEST_F(PlatformTest, APaletteOfOneColorAlwaysGivesThatColor) {
    const engine::Color only = engine::Color::FromBytes(10, 200, 30);
    Map* map = MakeMap({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {only});
    // The colour is drawn at random, so several draws are made to give a bad pick more chances to
    // turn up.
    for (int draw = 0; draw < 3; ++draw) {
        map->SetRandomPlatformsColor();
        for (const auto& platform : map->platforms)
            EXPECT_EQ(platform->platformRenderer->material().color, only);
    }
}

TEST_F(PlatformTest, OnePaletteColorPerLevelForEveryPlatform) {
    Map* map = MakeMap({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}},
                       {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)});
    // One draw must serve the whole map. If the five platforms each drew evenly from the three
    // colours, they would match by luck in only 3 of 243 cases, or 1 in 81.
    map->SetRandomPlatformsColor();
    const engine::Color first = map->platforms.front()->platformRenderer->material().color;
    for (const auto& platform : map->platforms)
        EXPECT_EQ(platform->platformRenderer->material().color, first);
}

// Tiles of the falling-tiles map: how long a touched tile lives.
class TileTest : public PlatformTest {
protected:
    TileTest() {
        engine::GameObject* root = world.Instantiate([](engine::Transform* parent) {
            Map* built = MapBuilder::MakeMap(parent, "Tiles", {}, -4, -10);
            MapBuilder::AddTile(*built, 0.6f, 0.35f, {0, 0, 0}, MapBuilder::Paint(engine::Color::White()));
            return &built->gameObject();
        });
        map = root->GetComponent<Map>();
        // The map lists its platforms by their base type, so the cast is needed to reach the
        // tile's own members.
        tile = dynamic_cast<MiniPlatform*>(map->platforms.front().Get());
        toucher = world.CreateGameObject("Toucher")->AddComponent<Carrier>();
        Run(0.1);
    }

    // The routine runs on the toucher, not on the tile, so it has a living host even after the
    // tile is destroyed.
    void Touch() { toucher->StartRoutine(tile->Disappear()); }
    // Relies on the reference turning false once its object is destroyed. A test has to set
    // tileRef to the tile first, since an unset reference also reads as gone.
    bool TileGone() const { return !tileRef; }

    Map* map = nullptr;
    MiniPlatform* tile = nullptr;
    Carrier* toucher = nullptr;
    engine::Ref<MiniPlatform> tileRef{nullptr};
};

TEST_F(TileTest, ATouchedTileSinksFlashesAndGoesAfterEightTenthsOfASecond) {
    tileRef = tile;
    const float bodyStart = tile->platformRenderer->transform().position().y;
    Touch();
    EXPECT_TRUE(tile->disappear);
    Run(0.25);
    EXPECT_NEAR(tile->platformRenderer->transform().position().y, bodyStart - 0.1f, 1e-4);
    EXPECT_EQ(tile->flashEffect->overlay, 0);
    Run(0.1);
    EXPECT_EQ(tile->flashEffect->overlay, 1) << "flashing from 0.3 s";
    Run(0.4);
    EXPECT_FALSE(TileGone()) << "still there at 0.75 s";
    Run(0.1);
    EXPECT_TRUE(TileGone()) << "gone by 0.85 s";
    // Asked of the map because the raw tile pointer must not be followed once the tile is gone.
    EXPECT_TRUE(map->LivePlatforms().empty());
}

TEST_F(TileTest, ASecondTouchChangesNothing) {
    tileRef = tile;
    Touch();
    Run(0.5);
    Touch();
    // Now 0.85 s after the first touch but only 0.35 s after the second, so a restarted countdown
    // would still have the tile standing.
    Run(0.35);
    EXPECT_TRUE(TileGone()) << "the first touch's timing holds";
}

TEST_F(TileTest, ATileTouchedAfterTheMatchEndedStays) {
    tileRef = tile;
    auto* controller = world.CreateGameObject("GameController")->AddComponent<GameController>();
    controller->LevelFail();
    Touch();
    Run(1.5);
    EXPECT_FALSE(TileGone());
    EXPECT_TRUE(tile->disappear) << "the tile is spent all the same";
}

TEST_F(TileTest, ATileStaysWhenTheMatchEndsWhileItCrumbles) {
    tileRef = tile;
    auto* controller = world.CreateGameObject("GameController")->AddComponent<GameController>();
    Touch();
    Run(0.5);
    // At 0.5 s the tile is already flashing but has not gone, so the routine must look at the
    // match state again after its waits and not just at the touch.
    controller->LevelFail();
    Run(1);
    EXPECT_FALSE(TileGone());
}

TEST_F(TileTest, ATileDestroyedWhileItCrumblesEndsTheRoutineQuietly) {
    tileRef = tile;
    Touch();
    Run(0.1);
    // Takes the tile away 0.1 s into its routine while the toucher lives on. The routine must
    // notice this and finish, or the running count below would not drop to zero.
    world.Destroy(&map->gameObject());
    Run(1);
    EXPECT_TRUE(TileGone());
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

}  // namespace
}  // namespace game
