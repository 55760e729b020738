/*
 * Checks the small object helpers: timed disabling, destroying and despawning, pooled spawning,
 * rotation, panel kinds by name and switching of children. Most tests build objects in the
 * fixture's world, advance time and look at the active state. Pooled instances are tied to their
 * pool by name alone: an instance is named after its template plus a number, and despawning cuts
 * the number off to find the pool. A pool's name and its template's name therefore have to agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/MathUtil.h"
#include "game/core/AutoDestroy.h"
#include "game/core/AutoRotate.h"
#include "game/core/GameHelper.h"
#include "game/core/PoolHelper.h"
#include "game/core/SpawnPool.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

// Counts what the spawn pool tells it.
class SpawnListener : public GameBehaviour {
public:
    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
    int spawned = 0;
    int despawned = 0;
};

using PoolTest = CoreTest;

// Builds a pool whose template is a function, so each new instance is a fresh "Coin" with its own
// listener under the parent the pool passes in. The function holds the world by reference, so the
// world must outlive any spawning.
SpawnPool* CoinPool(engine::World& world) {
    auto* pool = world.CreateGameObject("Pools")->AddComponent<SpawnPool>();
    pool->poolName = "Coin";
    pool->prefab = [&world](engine::Transform* parent) {
        engine::GameObject* coin = world.CreateGameObject("Coin", parent);
        coin->AddComponent<SpawnListener>();
        return coin;
    };
    return pool;
}

TEST_F(PoolTest, AutoDestroyDisablesAfterItsLifetimeEachTimeItIsEnabled) {
    engine::GameObject* effect = world->CreateGameObject("Effect");
    effect->AddComponent<AutoDestroy>();
    // The default lifetime lies between 0.45 s and 0.55 s: the effect is still active at the first
    // check and disabled at the second.
    RunSeconds(0.45);
    EXPECT_TRUE(effect->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(effect->activeSelf());
    // This second passes while the effect is disabled. It must not count towards the next
    // lifetime, which starts at SetActive(true).
    RunSeconds(1);
    effect->SetActive(true);
    RunSeconds(0.45);
    EXPECT_TRUE(effect->activeSelf()) << "a new lifetime from the enabling";
    RunSeconds(0.1);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(PoolTest, AutoDestroyCanDestroyItsObject) {
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> effect = world->CreateGameObject("Effect");
    auto* timer = effect->AddComponent<AutoDestroy>();
    timer->typeDestroy = TypeDestroy::Destroy;
    timer->timeOut = 1;
    RunSeconds(1.1);
    EXPECT_FALSE(effect);
}

TEST_F(PoolTest, DespawnedInstancesGoBackToTheirTemplatesPoolAndAreReused) {
    SpawnPool* pool = CoinPool(*world);
    engine::GameObject* coin = pool->Spawn(engine::Vec3(1, 2, 3), engine::Quaternion::identity);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "Coin(1)");
    // Even with Pool::None the name is worked out from the instance: "Coin(1)" gives "Coin".
    EXPECT_EQ(PoolHelper::PoolNameFor(*coin, Pool::None), "Coin");
    auto* listener = coin->GetComponent<SpawnListener>();
    EXPECT_EQ(listener->spawned, 1);

    PoolHelper::Despawn(coin, Pool::None);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(listener->despawned, 1);
    EXPECT_EQ(pool->DespawnedCount(), 1u);

    engine::GameObject* again = pool->Spawn(engine::Vec3(0, 0, 0), engine::Quaternion::identity);
    // The despawned instance is handed out again instead of a new one being built, so the same
    // listener counts a second spawn.
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(listener->spawned, 2);
}

TEST_F(PoolTest, AutoDestroyReturnsAPooledEffectAndRestartsItsLifetimeWhenSpawned) {
    SpawnPool* pool = CoinPool(*world);
    // The template and the pool name are both replaced before the first spawn. If poolName stayed
    // "Coin", an instance named after "Spark" would not find its way back on despawning.
    pool->prefab = [this](engine::Transform* parent) {
        engine::GameObject* spark = world->CreateGameObject("Spark", parent);
        auto* timer = spark->AddComponent<AutoDestroy>();
        timer->typeDestroy = TypeDestroy::Despawn;
        return spark;
    };
    pool->poolName = "Spark";
    engine::GameObject* spark = pool->Spawn(engine::Vec3(0, 0, 0), engine::Quaternion::identity);
    RunSeconds(0.6);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(pool->DespawnedCount(), 1u);
    // The instance rests in the pool for longer than its lifetime. If the timer went on from its
    // old start, the spark would be gone again by the check 0.4 s after the second spawn.
    RunSeconds(2);
    pool->Spawn(engine::Vec3(0, 0, 0), engine::Quaternion::identity);
    RunSeconds(0.4);
    EXPECT_TRUE(spark->activeSelf());
}

TEST_F(PoolTest, InstanceWithoutAPoolIsDeactivatedWithAWarning) {
    // The number is cut off here too, so the warning names 'Ghost' and not 'Ghost(7)'.
    engine::GameObject* stray = world->CreateGameObject("Ghost(7)");
    PoolHelper::Despawn(stray, Pool::None);
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no pool 'Ghost'"));
}

TEST_F(PoolTest, AutoRotateTurnsOneAxisAndKeepsTheOthers) {
    engine::GameObject* wheel = world->CreateGameObject("Wheel");
    wheel->transform().SetLocalEulerAngles(engine::Vec3(0, 30, 0));
    auto* rotate = wheel->AddComponent<AutoRotate>();
    rotate->speed = 90;
    RunSeconds(0.5);
    const engine::Vec3 angles = wheel->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 30, 0.01);
    // 90 degrees per second for 0.5 s gives 45 degrees, and the default axis is z. The 30 degrees
    // on y were set beforehand to show that the other axes are kept.
    EXPECT_NEAR(angles.z, 45, 0.01);
    EXPECT_NEAR(angles.x, 0, 0.01);
}

TEST(GameHelperTest, PanelKindComesFromItsName) {
    // The match is case-sensitive, so "popupsmall" has no kind. A name holding both words, such as
    // "ScreenPopup", counts as a screen, so the screen test has to win over the popup test.
    const std::pair<const char*, PanelType> cases[] = {
        {"MainScreen", PanelType::Screen},
        {"PopupSetting", PanelType::Popup},
        {"PopupInterAdsNotif", PanelType::Popup},
        {"ScreenPopup", PanelType::Screen},
        {"BigNotice", PanelType::Notification},
        {"popupsmall", PanelType::None},
        {"None", PanelType::None},
        {"", PanelType::None},
    };
    for (auto [key, kind] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(GameHelper::GetPanelType(key), kind);
    }
}

TEST_F(PoolTest, ChildSwitchesSetEveryChildButTheException) {
    engine::GameObject* parent = world->CreateGameObject("Tabs");
    for (int index = 0; index < 4; ++index)
        world->CreateGameObject("Tab", &parent->transform());
    GameHelper::SetChildActive(&parent->transform(), false, 2);
    std::string states;
    for (engine::Transform* child : parent->transform().children())
        states += child->gameObject().activeSelf() ? '1' : '0';
    // Child 2, counted from zero, is the exception and ends up as the only active one.
    EXPECT_EQ(states, "0010");
    // A null parent is accepted and does nothing. In the list below, a null entry must not keep
    // the parent beside it from being switched off.
    GameHelper::SetChildActive(nullptr, true, 0);
    GameHelper::SetActive({parent, nullptr}, false);
    EXPECT_FALSE(parent->activeSelf());
}

}  // namespace
}  // namespace game::testing
