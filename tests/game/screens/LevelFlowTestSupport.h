#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/popups/PopupNoInternet.h"
#include "game/screens/LevelFlowLinks.h"
#include "game/screens/MainScreen.h"
#include "game/screens/SideModes.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiStyle.h"

namespace game::testing {

// A world with the four scenes (empty), the game manager with fresh data
// (its start-up held before the first scene load), the panel manager with
// the shipped panel list and the level-flow templates, and the scene loader
// set to a scene of the test's choice. Errors of the engine log are kept.
class LevelFlowTest : public ::testing::Test {
protected:
    LevelFlowTest() {
        GameHost::Reset();
        GameLinks::Reset();
        SideModes::Reset();
        MainScreen::entryPoints = {};
        PanelTemplates::Clear();
        Singleton<GameManager>::applicationIsQuitting = false;
        Singleton<GUIManager>::applicationIsQuitting = false;
        Singleton<EventGlobalManager>::applicationIsQuitting = false;
        Singleton<ConfigManager>::applicationIsQuitting = false;
        Singleton<LoadingManager>::applicationIsQuitting = false;
        Singleton<AdManager>::applicationIsQuitting = false;
        engine::Random::Shared().Seed(11);
        if (!ShippedContent::IsInstalled()) {
            auto error = ShippedContent::LoadFromContentPaths();
            EXPECT_FALSE(error) << error->Message();
        }
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);

        GameLinks& links = GameLinks::Current();
        LinkLevelFlow(links);
        links.initPanels = [] { GUIManager::Instance()->Init(); };
        links.initConsent = [](std::function<void()>) {};
        PopupNoInternet::RegisterTemplate();

        world = std::make_unique<engine::World>();
        for (auto [index, name] : {std::pair{0, "Splash"}, {1, "Gameplay"}, {2, "ColorRace"}, {3, "Challenge"}}) {
            world->scenes().Register(index, name, [](engine::World&) {});
        }
        input = &world->System<engine::InputSystem>();
        ui = &world->System<engine::ui::UiSystem>();
        gameManager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        hub = EventGlobalManager::Instance();
        gui = GUIManager::Instance();
        loading = LoadingManager::Instance();
        Step();
    }

    ~LevelFlowTest() override {
        world.reset();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
        MainScreen::entryPoints = {};
        SideModes::Reset();
        PanelTemplates::Clear();
        GameLinks::Reset();
        GameHost::Reset();
    }

    void Step(double dt = 1.0 / 60.0) {
        world->StepFrame(dt);
        input->BeginFrame();
    }
    void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
        for (double at = 0; at < seconds - 1e-9; at += dt) Step(dt);
    }
    // A press and release at a screen pixel (origin top-left), one frame each.
    void Tap(engine::Vec2 pixel) {
        input->OnPointerDown(1, pixel);
        Step();
        input->OnPointerUp(1, pixel);
        Step();
    }
    // A tap on the play field, away from every control of the level-flow screens.
    void TapField() { Tap({540, 1100}); }

    bool Press(const std::string& path) {
        engine::ui::Button* button = ui->buttons().Find(path);
        return button && button->Press();
    }
    engine::ui::Button* ButtonAt(const std::string& path) { return ui->buttons().Find(path); }

    // Whether the top popup is the no-internet notice.
    bool NoInternetShown() const {
        UIPanel* top = gui->GetTopPopup();
        return top && top->GetId() == UiPanelType::PopupNoInternet;
    }

    std::unique_ptr<engine::World> world;
    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
    GameManager* gameManager = nullptr;
    EventGlobalManager* hub = nullptr;
    GUIManager* gui = nullptr;
    LoadingManager* loading = nullptr;
    std::vector<std::string> errors;

private:
    int _sink = 0;
};

}  // namespace game::testing
