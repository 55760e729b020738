#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"

namespace game::testing {

// A world with the game manager (its data loaded, its start-up held before
// the first scene load) and the panel manager, with the given panel
// templates (none: the shipped list).
class PopupTest : public ::testing::Test {
protected:
    explicit PopupTest(std::vector<TemplateId> templates = {}) {
        engine::ProcessState::ResetAll();
        engine::Random::Shared().Seed(7);
        if (!ShippedContent::IsInstalled()) {
            auto error = ShippedContent::LoadFromContentPaths();
            EXPECT_FALSE(error) << error->Message();
        }
        config.panelInstances = std::move(templates);
        GUIManager::uiConfigOverride = config.panelInstances.empty() ? nullptr : &config;
        GameLinks& links = GameLinks::Current();
        links.initPanels = [] { GUIManager::Instance()->Init(); };
        links.initConsent = [](std::function<void()>) {};
        world = std::make_unique<engine::World>();
        gameManager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        hub = EventGlobalManager::Instance();
        gui = GUIManager::Instance();
        world->StepFrame();
    }

    ~PopupTest() override {
        world.reset();
        engine::ProcessState::ResetAll();
    }

    void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
        for (double at = 0; at < seconds - 1e-9; at += dt)
            world->StepFrame(dt);
    }

    // Presses the button registered as path ("PopupSetting/Close"); false when there is none.
    bool Press(const std::string& path) {
        engine::ui::Button* button = world->System<engine::ui::UiSystem>().buttons().Find(path);
        return button && button->Press();
    }

    UiConfig config;
    std::unique_ptr<engine::World> world;
    GameManager* gameManager = nullptr;
    EventGlobalManager* hub = nullptr;
    GUIManager* gui = nullptr;
};

}  // namespace game::testing
