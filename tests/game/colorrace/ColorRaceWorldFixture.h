#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "game/colorrace/ColorRaceBot.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRacePlayer.h"
#include "game/colorrace/ColorRaceScene.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "platform/headless/NullRenderer.h"

namespace game::testing {

// The real "ColorRace" scene of the shipped track and colors on the virtual
// clock, with a disabled game manager holding the saved data and a null
// renderer. The race is set up as the main screen does (Init); the outcome
// hooks only count what the race reports.
class ColorRaceWorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit ColorRaceWorldTest(std::uint64_t seed = 5) {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info)
                warnings.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);
        engine::ProcessState::ResetAll();
        GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
        if (!ShippedContent::IsInstalled())
            ShippedContent::LoadFromContentPaths();
        engine::Random::Shared().Seed(seed);
        world = std::make_unique<engine::World>();
        world->System<engine::RenderSystem>().SetBackend(&renderer);
        manager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        BuildColorRaceScene(*world);
        // The panel manager makes the race's play screen from its template.
        GUIManager::Instance()->Init();
        race = ColorRaceGameController::Instance.Get();
        ColorRaceGameController::outcome.won = [this](int kills) { wins.push_back(kills); };
        ColorRaceGameController::outcome.lost = [this](int kills) { losses.push_back(kills); };
        race->Init();
        Frames(2);
    }

    ~ColorRaceWorldTest() override {
        world->System<engine::RenderSystem>().SetBackend(nullptr);
        world.reset();
        engine::ProcessState::ResetAll();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world->StepFrame(kFrame);
    }
    void Run(double seconds) {
        const double end = world->time().time + seconds - 1e-9;
        while (world->time().time < end)
            world->StepFrame(kFrame);
    }
    // Runs until the game clock reads `at` seconds after `from`.
    void RunTo(double from, double at) { Run(from + at - world->time().time); }
    double Now() const { return world->time().time; }

    void Stick(float horizontal, float vertical) {
        world->System<engine::InputSystem>().OnStick(0, engine::Vec2(horizontal, vertical));
    }

    ColorRacePlatformController& grid() const { return *race->platformController; }
    ColorRacePlayer* player() const { return race->player(); }
    // Starts the race with every bot held where it stands on a kinematic
    // body (once they have woken: standing up makes the body dynamic), so
    // that the race's rules can run without anyone pushed or falling. The
    // game time of the start.
    double StartPinned() {
        const double start = Now();
        race->StartGame();
        Frames(1);
        PinBots();
        return start;
    }
    void PinBots() {
        for (const auto& bot : race->bots()) {
            if (auto* body = bot->GetComponent<engine::Rigidbody>())
                body->SetKinematic(true);
        }
    }

    platform::NullRenderer renderer;
    std::unique_ptr<engine::World> world;
    GameManager* manager = nullptr;
    ColorRaceGameController* race = nullptr;
    std::vector<int> wins;
    std::vector<int> losses;
    std::vector<std::string> warnings;

private:
    int _sink = 0;
};

}  // namespace game::testing
