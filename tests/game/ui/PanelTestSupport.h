#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiStyle.h"

namespace game::testing {

// A panel of any identity that counts its life-cycle steps.
template <UiPanelType Id>
class CountingPanel : public UIPanel {
public:
    UiPanelType GetId() const override { return Id; }
    void OnAppear() override {
        UIPanel::OnAppear();
        ++appears;
    }
    void OnDisappear() override {
        UIPanel::OnDisappear();
        ++disappears;
    }
    int appears = 0;
    int disappears = 0;
    std::string templateName;
};

// Registers a template called name that builds a CountingPanel<Id>.
template <UiPanelType Id>
void RegisterCountingPanel(const std::string& name) {
    // The builder keeps its own copy of name, because it can run after the caller's string is
    // gone.
    PanelTemplates::Register(name, Id, [name](engine::Transform* parent) {
        auto* panel = UiStyle::MakePanel<CountingPanel<Id>>(parent, name);
        panel->templateName = name;
        return &panel->gameObject();
    });
}

// A fresh world with the panel manager, templates for a few screens and
// popups, and the errors the manager logs.
class PanelTest : public ::testing::Test {
protected:
    using Main = CountingPanel<UiPanelType::MainScreen>;
    using Play = CountingPanel<UiPanelType::PlayScreen>;
    using Victory = CountingPanel<UiPanelType::VictoryScreen>;
    using Setting = CountingPanel<UiPanelType::PopupSetting>;
    using Shop = CountingPanel<UiPanelType::PopupShop>;

    PanelTest() {
        // Comes first, because the lines below put this test's own templates and config into
        // process-wide state.
        engine::ProcessState::ResetAll();
        RegisterCountingPanel<UiPanelType::MainScreen>("MainScreen");
        RegisterCountingPanel<UiPanelType::PlayScreen>("PlayScreen");
        RegisterCountingPanel<UiPanelType::VictoryScreen>("VictoryScreen");
        RegisterCountingPanel<UiPanelType::PopupSetting>("PopupSetting");
        RegisterCountingPanel<UiPanelType::PopupShop>("PopupShop");
        // These names have to match the ones registered above, since they are the link between the
        // config and the templates.
        config.panelInstances = {"MainScreen", "PlayScreen", "VictoryScreen", "PopupSetting", "PopupShop"};
        GUIManager::uiConfigOverride = &config;
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);
        ResetWorld();
    }

    // A new world with a new panel manager (the old ones are destroyed).
    void ResetWorld() {
        // The old world is destroyed before the next is built, so the two do not overlap. Panel
        // pointers a test took earlier are stale afterwards, and gui is fetched again for the same
        // reason.
        world.reset();
        world = std::make_unique<engine::World>();
        gui = GUIManager::Instance();
    }

    ~PanelTest() override {
        // The world goes while the sink is still installed, so errors logged during its
        // destruction reach the vector. The sink captures this, so it must not outlive the
        // fixture.
        world.reset();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }

    template <typename T>
    T* Show(UiPanelType id) {
        // Gives null both when the manager returns no panel and when the panel is not a T;
        // OnAppear is then not called from here.
        auto* panel = dynamic_cast<T*>(gui->NewPanel(id));
        if (panel)
            panel->OnAppear();
        return panel;
    }

    void RunSeconds(double seconds) {
        // Runs a frame for each started sixtieth: 0.02 seconds takes two frames, at 0 and at
        // 0.0167, while zero or a negative time takes none.
        for (double at = 0; at < seconds; at += 1.0 / 60.0)
            world->StepFrame(1.0 / 60.0);
    }

    std::vector<UIPanel*> Stack() const {
        std::vector<UIPanel*> panels;
        // Keeps the manager's order and pushes whatever Get returns unchecked, so the result has
        // as many entries as the manager's list.
        for (const auto& panel : gui->screenStack())
            panels.push_back(panel.Get());
        return panels;
    }
    std::vector<UIPanel*> Popups() const {
        std::vector<UIPanel*> panels;
        for (const auto& panel : gui->showingPopups())
            panels.push_back(panel.Get());
        return panels;
    }

    std::unique_ptr<engine::World> world;
    UiConfig config;
    GUIManager* gui = nullptr;
    std::vector<std::string> errors;

private:
    int _sink = 0;
};

}  // namespace game::testing
