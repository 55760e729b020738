#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/core/LoadingManager.h"
#include "game/flow/LevelFlow.h"
#include "game/popups/PopupNoInternet.h"
#include "game/screens/LevelFlowLinks.h"
#include "game/screens/MainScreen.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace game::testing {

// The popups' world with the four scenes (empty), the shipped panel list
// with the level-flow templates and the no-internet notice, the input and
// interface systems, and the scene loader, whose current scene the test
// sets. Errors of the engine log are kept.
class LevelFlowTest : public PopupTest {
protected:
    LevelFlowTest() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);
        LinkLevelFlow(GameLinks::Current());
        PopupNoInternet::RegisterTemplate();
        for (auto [index, name] :
             {std::pair{0, "Splash"}, {1, "Gameplay"}, {2, "ColorRace"}, {3, "Challenge"}}) {
            world->scenes().Register(index, name, [](engine::World&) {});
        }
        input = &world->System<engine::InputSystem>();
        ui = &world->System<engine::ui::UiSystem>();
        loading = LoadingManager::Instance();
        Step();
    }

    ~LevelFlowTest() override {
        world.reset();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }

    void Step(double dt = 1.0 / 60.0) {
        world->StepFrame(dt);
        input->BeginFrame();
    }
    void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
        for (double at = 0; at < seconds - 1e-9; at += dt)
            Step(dt);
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

    engine::ui::Button* ButtonAt(const std::string& path) { return ui->buttons().Find(path); }

    // Whether the top popup is the no-internet notice.
    bool NoInternetShown() const {
        UIPanel* top = gui->GetTopPopup();
        return top && top->GetId() == UiPanelType::PopupNoInternet;
    }

    engine::InputSystem* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
    LoadingManager* loading = nullptr;
    std::vector<std::string> errors;

private:
    int _sink = 0;
};

}  // namespace game::testing
