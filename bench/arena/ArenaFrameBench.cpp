// A whole arena frame, headless: the real "Gameplay" scene with 15 bots (16
// characters with the player), then 31 and 63, on the 4x4 map and a sticker
// round running (announce, orders, count-down, drop and restore all fall
// inside the measured frames). The draw list is built as a window would
// (only the null backend skips the drawing). Reports the median frame and its
// share of the 16.7 ms budget of a 60 fps phone frame; the three sizes show
// how the cost grows with the crowd.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/ArenaScene.h"
#include "game/arena/GameController.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/LevelPanelLinks.h"
#include "platform/headless/NullRenderer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0;

// The arena built and started, run past the first announcement so that every
// character has woken and the sticker rounds are under way.
struct Arena {
    explicit Arena(int bots) {
        engine::Log::SetStderrEnabled(false);
        if (!game::ShippedContent::IsInstalled())
            game::ShippedContent::LoadFromContentPaths();
        game::GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
        engine::Random::Shared().Seed(11);
        world = std::make_unique<engine::World>();
        world->System<engine::RenderSystem>().SetBackend(&renderer);
        auto* manager = world->CreateGameObject("GameManager")->AddComponent<game::GameManager>();
        manager->SetEnabled(false);
        game::ConfigManager* config = game::ConfigManager::Instance();
        config->Levels.front().MapType = game::MapType::Square4X4;
        config->Levels.front().BotAmount = bots;
        game::BuildArenaScene(*world);
        // The play screen stands over the measured frames as it does in play.
        game::LinkLevelPanels();
        world->StepFrame(kFrame);
        game::LevelFlow::StartLevelDirectly(1);
        for (int frame = 0; frame < 150; ++frame)
            world->StepFrame(kFrame);
    }
    ~Arena() {
        world->System<engine::RenderSystem>().SetBackend(nullptr);
        world.reset();
        engine::Log::SetStderrEnabled(true);
    }

    platform::NullRenderer renderer;
    std::unique_ptr<engine::World> world;
};

void BM_ArenaFrame(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    Arena arena(bots);
    game::GameController* controller = game::GameController::Existing();
    std::vector<double> frames;
    frames.reserve(4096);
    for (auto _ : state) {
        // A lost or won level is built again outside the measured time, so
        // every measured frame is one of a running round.
        if (controller->isLevelPass() || static_cast<int>(controller->GetBots().size()) < bots / 2) {
            state.PauseTiming();
            game::LevelFlow::StartLevelDirectly(1);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        arena.world->StepFrame(kFrame);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_ratio"] = median / kBudgetMs;
    state.counters["bots"] = static_cast<double>(controller->GetBots().size());
}

}  // namespace

BENCHMARK(BM_ArenaFrame)->Arg(15)->Arg(31)->Arg(63)->Unit(benchmark::kMillisecond)->Iterations(1200);

BENCHMARK_MAIN();
