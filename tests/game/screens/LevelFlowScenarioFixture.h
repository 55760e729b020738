/*
 * Boots the whole game in a test and offers the steps a player would take: wait, tap, press a
 * button, start a level and win it. Time moves only when a test steps it, one sixtieth of a second
 * per frame, so the waiting helpers count game time and not real time. The constructor leaves the
 * start-up scene requested, and tests then usually run until a screen is ready before they act.
 * The world owns the systems that the raw pointers refer to, and process-wide state is reset
 * before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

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
#include "game/ui/UILoading.h"
#include "game/ui/UIPanel.h"

namespace game::testing {

// The whole game booted as the app boots it, headless on the virtual clock:
// the start-up scene, the loading screen, the arena and the level-flow screens.
class LevelFlowScenarioTest : public ::testing::Test {
protected:
    LevelFlowScenarioTest() {
        // Comes before anything else is set up, so that state left by an earlier test does not
        // reach this world.
        engine::ProcessState::ResetAll();
        // A fixed seed makes draws from the shared generator repeat from run to run.
        engine::Random::Shared().Seed(2024);
        // The content is loaded only when none is installed, which spares a repeated read from
        // disk.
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
        // The level-end screens are registered on top of the boot and before the first scene
        // loads, so they are known by the time a level ends.
        auto endError = RegisterLevelEndScreens();
        EXPECT_FALSE(endError);
        world->scenes().LoadScene(0);
    }

    // The world shuts down while it is still whole, then is destroyed, and the process state is
    // reset last, when no system is left to use it. From reset on, input and ui must not be used.
    ~LevelFlowScenarioTest() override {
        world->Shutdown();
        world.reset();
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }

    // Input begins its new frame after the world has stepped, so events a test posts between two
    // steps are there for the next StepFrame.
    void Step() {
        world->StepFrame(1.0 / 60.0);
        input->BeginFrame();
    }
    // Runs frames until done holds; false when timeout game seconds pass first.
    bool RunUntil(const std::function<bool()>& done, double timeout) {
        // The condition is tested before the clock, so one that already holds returns true without
        // running a frame, and one met on the last frame still counts.
        const double end = world->time().time + timeout;
        while (!done()) {
            if (world->time().time > end)
                return false;
            Step();
        }
        return true;
    }
    void RunSeconds(double seconds) {
        // Whole frames are run, so the clock may pass the end by up to a frame.
        const double end = world->time().time + seconds;
        while (world->time().time < end)
            Step();
    }
    UIPanel* Screen() const { return GUIManager::Instance()->GetCurrentScreen(); }
    UIPanel* TopPopup() const { return GUIManager::Instance()->GetTopPopup(); }
    // A screen must also be active to count, as it can be current yet hidden. Of the popups, only
    // the topmost is looked at.
    bool Showing(UiPanelType type) const {
        UIPanel* screen = Screen();
        UIPanel* popup = TopPopup();
        return (screen && screen->GetId() == type && screen->gameObject().activeSelf()) ||
               (popup && popup->GetId() == type);
    }
    // Waits for the button, then presses it.
    bool PressWhenShown(const std::string& path, double timeout = 10) {
        engine::ui::Button* button = nullptr;
        // The button is looked up again every frame, since it may not exist yet. No frame runs
        // between the successful check and the press, so the pointer is still current. On a
        // timeout nothing is pressed and the result is false.
        bool shown = RunUntil(
            [&] {
                button = ui->buttons().Find(path);
                return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
            },
            timeout);
        return shown && button->Press();
    }
    // Press and release fall in separate frames at the same point, so the game sees a tap and not
    // a drag.
    void TapField() {
        input->OnPointerDown(1, {540, 1100});
        Step();
        input->OnPointerUp(1, {540, 1100});
        Step();
    }
    GameManager& Manager() const { return *GameManager::Instance(); }
    // What a run that ended right now would find in the store.
    UserData StoredUser() const {
        // Reads the stored text rather than the manager's live data, so a change that was not
        // saved does not show up.
        auto read =
            GameDataJson::Read(GameHost::Prefs().GetString("GameData"), [](std::int64_t) { return 0; });
        EXPECT_EQ(read.status, GameDataJson::Status::Data) << read.problem;
        return read.data.user;
    }
    // Wins the started level by sending every bot over the edge.
    void WinLevel(GameController& arena) {
        RunSeconds(0.5);
        // A copy of the list, so removing bots from the arena does not disturb the loop.
        std::vector<engine::Ref<Bot>> bots = arena.GetBots();
        for (const auto& bot : bots)
            arena.RemoveBot(bot.Get());
        // The win is noticed in a later frame, hence the wait. On failure ASSERT leaves this
        // helper alone, and the calling test goes on.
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
                // Looked up afresh in each frame, because the main screen may not exist until
                // loading is done. The loading overlay must also be gone before the screen counts
                // as ready.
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
        // The null check makes a missing arena a test failure instead of a crash; the caller can
        // still get null back.
        EXPECT_TRUE(arena && arena->isGameStart());
        EXPECT_NE(PlayScreen::Instance(), nullptr);
        return arena;
    }

    std::unique_ptr<engine::World> world;
    // Borrowed from world and valid until the destructor resets it.
    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
};

}  // namespace game::testing
