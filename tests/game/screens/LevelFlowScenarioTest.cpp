#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/arena/ArenaScene.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/GuideArrow.h"
#include "game/arena/Player.h"
#include "game/boot/GameBoot.h"
#include "game/flow/LevelFlow.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameDataJson.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/screens/LevelEndScreens.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PlayScreen.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIPanel.h"

namespace game::testing {
namespace {

// The whole game booted as the app boots it, headless on the virtual clock:
// the start-up scene, the loading screen, the arena and the level-flow screens.
class LevelFlowScenarioTest : public ::testing::Test {
protected:
    LevelFlowScenarioTest() {
        engine::ProcessState::ResetAll();
        engine::Random::Shared().Seed(2024);
        if (!ShippedContent::IsInstalled()) {
            auto error = ShippedContent::LoadFromContentPaths();
            EXPECT_FALSE(error) << error->Message();
        }
        engine::Log::SetStderrEnabled(false);
        Scenes().gameplay = BuildArenaScene;
        world = std::make_unique<engine::World>();
        input = &world->System<engine::InputSystem>();
        ui = &world->System<engine::ui::UiSystem>();
        auto error = BootGame(*world);
        EXPECT_FALSE(error) << *error;
        auto endError = RegisterLevelEndScreens();
        EXPECT_FALSE(endError);
        world->scenes().LoadScene(0);
    }

    ~LevelFlowScenarioTest() override {
        world->Shutdown();
        world.reset();
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }

    void Step() {
        world->StepFrame(1.0 / 60.0);
        input->BeginFrame();
    }
    // Runs frames until done holds; false when timeout game seconds pass first.
    bool RunUntil(const std::function<bool()>& done, double timeout) {
        const double end = world->time().time + timeout;
        while (!done()) {
            if (world->time().time > end)
                return false;
            Step();
        }
        return true;
    }
    void RunSeconds(double seconds) {
        const double end = world->time().time + seconds;
        while (world->time().time < end)
            Step();
    }
    UIPanel* Screen() const { return GUIManager::Instance()->GetCurrentScreen(); }
    UIPanel* TopPopup() const { return GUIManager::Instance()->GetTopPopup(); }
    bool Showing(UiPanelType type) const {
        UIPanel* screen = Screen();
        UIPanel* popup = TopPopup();
        return (screen && screen->GetId() == type && screen->gameObject().activeSelf()) ||
               (popup && popup->GetId() == type);
    }
    // Waits for the button, then presses it.
    bool PressWhenShown(const std::string& path, double timeout = 10) {
        engine::ui::Button* button = nullptr;
        bool shown = RunUntil(
            [&] {
                button = ui->buttons().Find(path);
                return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
            },
            timeout);
        return shown && button->Press();
    }
    void TapField() {
        input->OnPointerDown(1, {540, 1100});
        Step();
        input->OnPointerUp(1, {540, 1100});
        Step();
    }
    GameManager& Manager() const { return *GameManager::Instance(); }
    // What a run that ended right now would find in the store.
    UserData StoredUser() const {
        auto read =
            GameDataJson::Read(GameHost::Prefs().GetString("GameData"), [](std::int64_t) { return 0; });
        EXPECT_EQ(read.status, GameDataJson::Status::Data) << read.problem;
        return read.data.user;
    }
    // Wins the started level by sending every bot over the edge.
    void WinLevel(GameController& arena) {
        RunSeconds(0.5);
        std::vector<engine::Ref<Bot>> bots = arena.GetBots();
        for (const auto& bot : bots)
            arena.RemoveBot(bot.Get());
        ASSERT_TRUE(RunUntil([&] { return arena.isLevelPass(); }, 5)) << "the player wins on its platform";
    }
    std::string Title() const {
        MainScreen* screen = MainScreen::Instance();
        return screen ? screen->levelLabel->text : "";
    }
    // The main screen of the arena, ready to take a tap.
    bool ArenaMainScreenReady(double timeout) {
        return RunUntil(
            [&] {
                LoadingManager* loading = LoadingManager::Instance();
                MainScreen* screen = MainScreen::Instance();
                return loading->currentScene == SceneIndex::Gameplay && screen && screen->root->enabled() &&
                       !GUIManager::Instance()->loadingUi->root->activeSelf();
            },
            timeout);
    }
    // Starts the level from the main screen with a tap on the play field.
    GameController* StartLevel() {
        TapField();
        GameController* arena = GameController::Existing();
        EXPECT_NE(arena, nullptr);
        EXPECT_TRUE(arena && arena->isGameStart());
        EXPECT_NE(PlayScreen::Instance(), nullptr);
        return arena;
    }

    std::unique_ptr<engine::World> world;
    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
};

TEST_F(LevelFlowScenarioTest, StartUpLoadsTheArenaBehindTheLoadingScreen) {
    ASSERT_TRUE(RunUntil(
        [] { return GUIManager::Existing() && GUIManager::Existing()->loadingUi->root->activeSelf(); }, 2));
    EXPECT_EQ(MainScreen::Instance(), nullptr) << "nothing shows before the arena has loaded";
    ASSERT_TRUE(ArenaMainScreenReady(15));
    EXPECT_FLOAT_EQ(GUIManager::Instance()->loadingUi->progressBar->value(), 1) << "the bar ends full";
    EXPECT_EQ(Title(), "LEVEL 1");
    ASSERT_NE(GameController::Existing(), nullptr);
    EXPECT_FALSE(GameController::Existing()->GetBots().empty())
        << "the level is built behind the main screen";
    EXPECT_FALSE(GameController::Existing()->isGameStart());
}

// The panel manager makes only the templates the interface configuration
// lists: one registered but left out of the list could never open.
TEST_F(LevelFlowScenarioTest, EveryRegisteredPanelIsListedSoThePanelManagerCanMakeIt) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    const std::vector<TemplateId>& listed = ConfigManager::Instance()->uiConfig.panelInstances;
    for (const TemplateId& name : PanelTemplates::Names())
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
            << name << " is registered but not in content/config/Ui.json's panelInstances";
}

TEST_F(LevelFlowScenarioTest, ALevelPlayedToVictoryLeadsToTheNextLevel) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(0.5);
    // Every bot goes over the edge.
    std::vector<engine::Ref<Bot>> bots = arena->GetBots();
    for (const auto& bot : bots)
        arena->RemoveBot(bot.Get());
    ASSERT_TRUE(RunUntil([&] { return arena->isLevelPass(); }, 5)) << "the player wins on its platform";

    ASSERT_TRUE(PressWhenShown("PopupUnlockProgress/Close")) << "the skin progress comes first";
    // A new player's first multiplied claim costs no ad.
    ASSERT_TRUE(PressWhenShown("VictoryScreen/ClaimAds"));
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20)) << "the level's kills join the lifetime count";
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 2);
    EXPECT_EQ(Title(), "LEVEL 2");
    EXPECT_GE(Manager().data.user.money, 100) << "the victory paid";
    EXPECT_FALSE(arena->isGameStart()) << "the arena is rebuilt for the next level";
}

TEST_F(LevelFlowScenarioTest, AWonLevelIsInTheStoreOnEveryScreenAfterIt) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    const int moneyBefore = Manager().data.user.money;
    ASSERT_NE(Player::Instance.Get(), nullptr);
    Player::Instance->killCount = 3;
    WinLevel(*arena);
    const int plain = GameManager::PlainWinReward(Player::Instance->killCount);
    // A run killed on any of the level-end screens comes back at level 2 with the
    // plain reward, however far the claim got, and never with it twice.
    auto expectKept = [&](const char* where, int atLeast, int atMost) {
        SCOPED_TRACE(where);
        const UserData stored = StoredUser();
        EXPECT_EQ(stored.level, 2);
        EXPECT_GE(stored.money, atLeast);
        EXPECT_LE(stored.money, atMost);
    };
    expectKept("the win itself", moneyBefore + plain, moneyBefore + plain);
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupUnlockProgress); }, 5));
    expectKept("the unlock progress", moneyBefore + plain, moneyBefore + plain);
    ASSERT_TRUE(PressWhenShown("PopupUnlockProgress/Close"));
    ASSERT_TRUE(PressWhenShown("VictoryScreen/ClaimAds"));
    // Halfway through the coin flight: some coins have paid, the rest is still owed.
    RunSeconds(0.6);
    expectKept("the coin flight", moneyBefore + plain, moneyBefore + plain * 5);
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupRank); }, 10));
    const int claimed = Manager().data.user.money;
    EXPECT_GT(claimed, moneyBefore + plain) << "the free first claim is multiplied";
    expectKept("the kill rank", claimed, claimed);
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20));
    ASSERT_TRUE(RunUntil([&] { return StoredUser().killCount == Manager().data.user.killCount; }, 5))
        << "the kill claim is kept";
    ASSERT_TRUE(PressWhenShown("PopupRank/Ok", 20));
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 2);
    expectKept("the next level", claimed, claimed);
}

TEST_F(LevelFlowScenarioTest, ALostLevelIsRetriedFromTheMainScreen) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(0.5);
    // The player steps off the platforms and drops to the ground below.
    Player* player = Player::Instance.Get();
    ASSERT_NE(player, nullptr);
    player->transform().SetPosition({0, -6, 0});
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::DefeatScreen); }, 10));
    ASSERT_TRUE(PressWhenShown("DefeatScreen/retryButton", 10));
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20));
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 1);
    EXPECT_EQ(Title(), "LEVEL 1");
    RunSeconds(0.5);  // the defeat screen fades away
    TapField();
    EXPECT_TRUE(GameController::Existing()->isGameStart()) << "the same level plays again";
}

// The level keys are a developer's: a player typing a name with an "n" in it
// must not skip a level, and even a developer's typing stays in the field.
TEST_F(LevelFlowScenarioTest, TheLevelKeysWorkOnlyForDevelopersAndNeverIntoATextField) {
    struct Case {
        const char* name;
        bool debugKeys;
        bool typing;
        int levelAfter;
    };
    const Case cases[] = {
        {"a player's key", false, false, 1},
        {"a player typing a name", false, true, 1},
        {"a developer typing a name", true, true, 1},
        {"a developer's key", true, false, 2},
    };
    ASSERT_TRUE(ArenaMainScreenReady(15));
    for (const Case& key : cases) {
        SCOPED_TRACE(key.name);
        Manager().data.user.level = 1;
        DebugKeys::SetEnabled(key.debugKeys);
        engine::ui::InputField* field =
            MainScreen::Instance() ? MainScreen::Instance()->nameInput.Get() : nullptr;
        ASSERT_NE(field, nullptr);
        if (key.typing)
            ui->Focus(field);
        input->OnKeyDown("n");
        Step();
        input->OnKeyUp("n");
        ui->Focus(nullptr);
        Step();
        EXPECT_EQ(Manager().data.user.level, key.levelAfter);
        EXPECT_EQ(PlayScreen::Instance() != nullptr, key.levelAfter != 1) << "the next level starts at once";
    }
    DebugKeys::SetEnabled(false);
}

// The pause button and the back key stop the level where it is; resume goes on
// from there, and home leaves the level as neither a win nor a loss.
TEST_F(LevelFlowScenarioTest, ThePauseMenuStopsTheLevelAndHomeLeavesItWithoutAVerdict) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(1);
    auto pressKey = [&](const char* key) {
        input->OnKeyDown(key);
        Step();
        input->OnKeyUp(key);
        Step();
    };
    auto paused = [&] { return Showing(UiPanelType::PopupPause) && world->isPaused(); };

    ASSERT_TRUE(ui->buttons().Find("PlayScreen/Pause")->Press());
    Step();
    ASSERT_TRUE(paused());
    const double stoppedAt = world->time().time;
    for (int frame = 0; frame < 120; ++frame)
        Step();
    EXPECT_DOUBLE_EQ(world->time().time, stoppedAt) << "the level stands still under the menu";
    pressKey("escape");
    EXPECT_FALSE(Showing(UiPanelType::PopupPause)) << "the back key resumes";
    EXPECT_FALSE(world->isPaused());
    RunSeconds(0.5);
    EXPECT_GT(world->time().time, stoppedAt);

    pressKey("escape");
    ASSERT_TRUE(paused()) << "the back key pauses a level";
    ASSERT_TRUE(ui->buttons().Find("PopupPause/OpenSetting")->Press());
    Step();
    EXPECT_TRUE(Showing(UiPanelType::PopupSetting));
    pressKey("escape");
    EXPECT_TRUE(paused()) << "closing the settings goes back to the menu";

    const int money = Manager().data.user.money;
    int levelsEnded = 0;
    Manager().onLevelEnded.Add(this, 0, [&](bool) { ++levelsEnded; });
    ASSERT_TRUE(ui->buttons().Find("PopupPause/Home")->Press());
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_FALSE(world->isPaused());
    EXPECT_FALSE(arena->isGameStart()) << "the level is built again, waiting for a tap";
    EXPECT_EQ(Manager().data.user.level, 1);
    EXPECT_EQ(Manager().data.user.money, money) << "leaving pays nothing";
    EXPECT_EQ(levelsEnded, 0) << "leaving is neither a win nor a loss";
    Manager().onLevelEnded.Remove(this, 0);
}

// The first level shows the way to the nearest safe platform, until the
// player has survived a sticker round once.
TEST_F(LevelFlowScenarioTest, TheFirstLevelGuidesThePlayerToSafetyUntilARoundIsSurvived) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    ASSERT_TRUE(Manager().data.user.showArenaGuide);
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    engine::Transform* marker = arena->indicator.Get();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(RunUntil([&] { return marker->gameObject().activeInHierarchy(); }, 10));
    RunSeconds(0.2);
    Player* player = Player::Instance.Get();
    ASSERT_NE(player, nullptr);
    engine::Transform* way = marker->Find("WayArrow");
    ASSERT_NE(way, nullptr);
    const engine::Vec3 toMarker = marker->position() - player->transform().position();
    const engine::Vec3 flat = glm::normalize(engine::Vec3{toMarker.x, 0, toMarker.z});
    if (glm::length(engine::Vec3{toMarker.x, 0, toMarker.z}) > GuideArrow::kReachedDistance) {
        EXPECT_GT(glm::dot(way->forward(), flat), 0.99f) << "the arrow at the feet points the way";
        EXPECT_NEAR(way->position().x, player->transform().position().x, 1e-3f);
    }

    // The player takes the way and outlives the drop.
    player->transform().SetPosition(marker->position() + engine::Vec3{0, 0.6f, 0});
    ASSERT_TRUE(RunUntil([&] { return !marker->gameObject().activeInHierarchy(); }, 6));
    RunSeconds(3);
    EXPECT_FALSE(Showing(UiPanelType::DefeatScreen)) << "the player stood on the safe platform";
    EXPECT_FALSE(Manager().data.user.showArenaGuide) << "learned once";
    EXPECT_NE(GameHost::Prefs().GetString("GameData", "").find(R"("showArenaGuide":false)"),
              std::string::npos)
        << "and saved";

    // The same level again (as after a retry): no guide any more.
    LevelFlow::StartLevelDirectly(1);
    RunSeconds(8);
    EXPECT_FALSE(marker->gameObject().activeInHierarchy()) << "no guide in the rounds after";
}

}  // namespace
}  // namespace game::testing
