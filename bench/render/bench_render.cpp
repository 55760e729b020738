// The cost of one arena frame: building its draw lists on the CPU, and
// drawing it on the OpenGL renderer (Mesa's software renderer in CI).
//
//   build/bench/render/bench_render
//   SDL_VIDEODRIVER=offscreen build/bench/render/bench_render --benchmark_filter=Gl
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderSystem.h"
#include "platform/headless/NullRenderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Collecting the visible renderers, sprites, shadows and particles of the
// demo arena (25 platforms, 16 characters, scenery) into sorted draw lists.
void BM_BuildDrawList(benchmark::State& state) {
    engine::Random::Shared().Seed(1);
    engine::World world;
    platform::NullRenderer backend({720, 1280});
    auto& system = world.System<engine::RenderSystem>();
    system.SetBackend(&backend);
    engine::RenderDemo::Build(world);
    world.StepFrame();
    for (auto _ : state) {
        const engine::FrameDrawList& frame = system.BuildDrawList();
        benchmark::DoNotOptimize(frame.opaque.data());
    }
    state.counters["opaque"] = static_cast<double>(system.drawList().opaque.size());
    state.counters["transparent"] = static_cast<double>(system.drawList().transparent.size());
    system.SetBackend(nullptr);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the demo: particles simulated, the interface
// recorded and laid out with the real font metrics, the draw lists built
// and handed to the null backend.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Random::Shared().Seed(1);
    platform::TextRasterizer text;
    engine::World world;
    platform::NullRenderer backend({720, 1280});
    auto& system = world.System<engine::RenderSystem>();
    system.SetBackend(&backend);
    system.SetTextMetrics(&text);
    engine::RenderDemo::Build(world);
    world.StepFrame();
    for (auto _ : state)
        world.StepFrame(1.0 / 60);
    system.SetBackend(nullptr);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The demo frame drawn at 720 x 1280 and waited for (timed by hand around
// the frame and the GPU's finish); budget_ratio is the mean frame time over
// the 16.7 ms of 60 frames a second.
void BM_GlFrame720x1280(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = platform::SdlWindow::Create(platform::WindowSettings::Hidden(720, 1280), error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::TextRasterizer text;
    auto renderer = platform::GlRenderer::Create(*window, &text, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Random::Shared().Seed(1);
    engine::World world;
    auto& system = world.System<engine::RenderSystem>();
    system.SetBackend(renderer.get());
    system.SetTextMetrics(&text);
    system.SetEmojiSource(&text);
    engine::RenderDemo::Build(world);
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        world.StepFrame(1.0 / 60);
    renderer->Finish();
    double totalSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.StepFrame(1.0 / 60);
        renderer->Finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
    }
    const double meanMs =
        totalSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["frame_ms"] = meanMs;
    state.counters["budget_ratio"] = meanMs / kFrameBudgetMs;
    state.SetLabel(renderer->glVersion());
    system.SetBackend(nullptr);
}
BENCHMARK(BM_GlFrame720x1280)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
