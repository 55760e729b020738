/*
 * Tests the shared base classes against a live world from CoreTest: how singletons are created,
 * adopted, reported as duplicates and refused after quitting, how the event hub ticks and
 * dispatches, how cached manager accessors recover, and which log lines VLDebug writes. The world
 * is stepped by hand with RunFrames and RunSeconds, because scene loads, destruction and ticks are
 * checked after frames have run. Log checks read the capture that the fixture sets up before the
 * test body starts.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/GameBehaviour.h"
#include "game/core/SingletonDestroy.h"
#include "game/core/VLDebug.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game {

// A scene-bound controller for the SingletonDestroy cases.
class SceneController : public SingletonDestroy<SceneController> {};

namespace testing {
namespace {

using engine::LogLevel;

// LogCapture::Count compares whole lines, so this text must match the logged one to the letter,
// spacing included.
constexpr const char* kQuitWarning =
    "[Singleton] Instance 'ConfigManager' already destroyed on application quit. Won't create again - "
    "returning null.";
constexpr const char* kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene "
    "might fix it.";

using SingletonTest = CoreTest;

TEST_F(SingletonTest, FirstReadCreatesOnePersistentObjectNamedAfterTheType) {
    const std::size_t before = world->ObjectCount();
    ConfigManager* first = Singleton<ConfigManager>::Instance();
    ConfigManager* second = Singleton<ConfigManager>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Two reads add a single object, which shows that the second read reuses the first.
    EXPECT_EQ(world->ObjectCount(), before + 1);
    EXPECT_EQ(first->gameObject().name, "(singleton) ConfigManager");
    EXPECT_TRUE(first->gameObject().persistent());
}

TEST_F(SingletonTest, ObjectPlacedInTheSceneIsAdoptedAndSurvivesSceneLoads) {
    auto* placed = world->CreateGameObject("Config")->AddComponent<ConfigManager>();
    EXPECT_EQ(Singleton<ConfigManager>::Instance(), placed);
    world->scenes().LoadScene(1);
    // Two frames are run so that the requested load has taken effect before the lookup.
    RunFrames(2);
    EXPECT_EQ(Singleton<ConfigManager>::Instance(), placed);
}

TEST_F(SingletonTest, AfterTheQuitNoticeInstanceWarnsAndCreatesNothing) {
    ConfigManager* manager = Singleton<ConfigManager>::Instance();
    // Called directly in place of a real quit; it affects this type's singleton, so the next read
    // must warn and return null.
    manager->OnApplicationQuit();
    const std::size_t before = world->ObjectCount();
    EXPECT_EQ(Singleton<ConfigManager>::Instance(), nullptr);
    EXPECT_EQ(Singleton<ConfigManager>::Existing(), nullptr);
    EXPECT_EQ(world->ObjectCount(), before);
    EXPECT_EQ(logs.Count(LogLevel::Warning, kQuitWarning), 1);
}

TEST_F(SingletonTest, QuitNoticeOfOneTypeLeavesTheOthersAlone) {
    Singleton<ConfigManager>::Instance()->OnApplicationQuit();
    EXPECT_NE(Singleton<EventGlobalManager>::Instance(), nullptr);
}

TEST_F(SingletonTest, DuplicateManagersFoundByTheLookupReportTheError) {
    // Game managers do not adopt themselves when they wake, so Instance must search.
    GameManager* first = CreateGameManager();
    GameManager* second = CreateGameManager();
    GameManager* found = Singleton<GameManager>::Instance();
    EXPECT_EQ(found, first);
    EXPECT_EQ(logs.Count(LogLevel::Error, kDuplicateError), 1);
    // The duplicate is reported but not destroyed.
    EXPECT_TRUE(second->IsAlive());
    Singleton<GameManager>::Instance();
    EXPECT_EQ(logs.Count(LogLevel::Error, kDuplicateError), 1) << "reported at the first lookup only";
}

TEST_F(SingletonTest, SceneBoundControllerIsReplacedAfterASceneLoad) {
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // be asked that after the scene load.
    engine::Ref<SceneController> controller =
        world->CreateGameObject("Controller")->AddComponent<SceneController>();
    EXPECT_EQ(SceneController::Instance(), controller.Get());
    world->scenes().LoadScene(1);
    RunFrames(2);
    EXPECT_FALSE(controller) << "the controller went with its scene";
    SceneController* next = SceneController::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->gameObject().persistent());
}

using EventHubTest = CoreTest;

TEST_F(EventHubTest, TickFiresInTheStartFrameThenEverySecondOfGameTime) {
    EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance();
    int ticks = 0;
    hub->OnEverySecondTick.Add(hub, 1, [&] { ++ticks; });
    RunFrames(1);
    EXPECT_EQ(ticks, 1);
    // 3.05 seconds is 183 frames, which passes three whole seconds: 1 + 3 = 4 ticks. The extra
    // 0.05 keeps the third second clear of rounding.
    RunSeconds(3.05);
    EXPECT_EQ(ticks, 4);
    engine::Time::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_EQ(ticks, 4) << "the tick follows the time scale";
    engine::Time::SetTimeScale(2);
    // 61 frames at 1/60 are about 1.02 real seconds and 2.03 game seconds at scale 2, so two more
    // ticks follow.
    RunSeconds(1.02);
    EXPECT_EQ(ticks, 6);
}

TEST_F(EventHubTest, MoneySignalCarriesItsValueToEveryListener) {
    EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance();
    std::vector<std::string> heard;
    hub->OnMoneyChange.Add(hub, 1,
                           [&](bool changed) { heard.push_back(std::string("a") + (changed ? "1" : "0")); });
    hub->OnMoneyChange.Add(hub, 2,
                           [&](bool changed) { heard.push_back(std::string("b") + (changed ? "1" : "0")); });
    hub->OnMoneyChange.Dispatch(false);
    // The listener added last, with the larger number, hears the signal first.
    EXPECT_EQ(heard, (std::vector<std::string>{"b0", "a0"}));
}

// A component that reads the managers through the cached accessors.
class ManagerUser : public GameBehaviour {};

using GameBehaviourTest = CoreTest;

TEST_F(GameBehaviourTest, AccessorsFetchOnceAndFetchAgainAfterTheManagerIsGone) {
    auto* user = world->CreateGameObject("User")->AddComponent<ManagerUser>();
    EXPECT_EQ(&user->Transform(), &user->transform());
    ConfigManager* config = user->Cfg();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(user->Cfg(), config);
    EXPECT_EQ(user->Evm(), Singleton<EventGlobalManager>::Instance());
    // Destroying the manager's object must make the accessor give up its cached pointer; the frame
    // lets the destruction finish before Cfg is read again.
    engine::Destroy(&config->gameObject());
    RunFrames(1);
    ConfigManager* replacement = user->Cfg();
    ASSERT_NE(replacement, nullptr);
    // Checks liveness and not addresses, since a new object may reuse the freed memory.
    EXPECT_TRUE(replacement->IsAlive());
}

using VLDebugTest = CoreTest;

TEST_F(VLDebugTest, LinesCarryThePrefixesAndVanishInReleaseBuilds) {
    VLDebug::Log("hello");
    VLDebug::LogWarning("careful");
    VLDebug::LogError("broken");
    VLDebug::Log("tinted", VlColor::Green);
    EXPECT_EQ(logs.Count(LogLevel::Info, "<b>[Vorlap] </b>hello"), 1);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "<b><color=yellow>[Vorlap] </color></b>careful"), 1);
    EXPECT_EQ(logs.Count(LogLevel::Error, "<b><color=red>[Vorlap] </color></b>broken"), 1);
    // The tint wraps the message alone, and the bold prefix stays outside it.
    EXPECT_EQ(logs.Count(LogLevel::Info, "<b>[Vorlap] </b><color=green>tinted</color>"), 1);

    world->application().isReleaseBuild = true;
    // Counted after the four debug lines above, so an unchanged total means the release flag
    // silenced the three levels and the tinted form.
    const std::size_t before = logs.lines.size();
    VLDebug::Log("hello");
    VLDebug::LogWarning("careful");
    VLDebug::LogError("broken");
    VLDebug::Log("tinted", VlColor::Red);
    EXPECT_EQ(logs.lines.size(), before);
}

}  // namespace
}  // namespace testing
}  // namespace game
