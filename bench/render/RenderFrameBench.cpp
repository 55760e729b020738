// The cost of a drawn arena frame: the real "Gameplay" scene with 15 bots and
// the play screen over it (the bench/arena set-up), its draw list built on the
// CPU, and the whole frame drawn at 720 x 1280 on the OpenGL renderer (Mesa's
// software renderer on the build machines) and waited for.
//
//   build/bench/render/bench_render
//   SDL_VIDEODRIVER=offscreen build/bench/render/bench_render --benchmark_filter=Gl
//
// With KNOCK_BENCH_PICTURE=file.png the GL benchmark also saves the picture
// of the frame after its set-up (the same frame every run), so a change to
// the renderer can be checked to leave the picture as it was.
#include "bench/arena/ArenaBenchScene.h"
#include "engine/core/World.h"
#include "engine/render/EdgeDistance.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/RenderSystem.h"
#include "platform/headless/NullRenderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kBots = 15;
constexpr float kScreenHeight = 1280;

// Collecting the visible renderers, sprites, shadows and particles of the
// running arena into sorted draw lists.
void BM_BuildDrawList(benchmark::State& state) {
    platform::NullRenderer backend({720, kScreenHeight});
    bench::ArenaBenchScene arena(kBots, {&backend});
    auto& system = arena.world().System<engine::RenderSystem>();
    for (auto _ : state) {
        const engine::FrameDrawList& frame = system.BuildDrawList();
        benchmark::DoNotOptimize(frame.opaque.data());
    }
    const engine::FrameDrawList& frame = system.drawList();
    const engine::Mat4 viewProjection = frame.camera.projection * frame.camera.view;
    int groups = 0;
    int materials = 0;
    double triangles = 0;
    for (std::size_t index = 0; index < frame.opaque.size(); ++index) {
        const engine::MeshDraw& draw = frame.opaque[index];
        const engine::MeshDraw* previous = index > 0 ? &frame.opaque[index - 1] : nullptr;
        groups += !previous || previous->material != draw.material || previous->mesh != draw.mesh;
        materials += !previous || previous->material != draw.material;
        // As the GL renderer draws it: coarse where the mesh is small on screen.
        const float pixels = engine::MeshDetail::ScreenHeight(*draw.mesh, draw.model, viewProjection,
                                                              frame.camera.projection[1][1], kScreenHeight);
        triangles +=
            static_cast<double>(engine::MeshDetail::ForScreenHeight(*draw.mesh, pixels).triangleCount());
    }
    state.counters["opaque"] = static_cast<double>(frame.opaque.size());
    state.counters["materials"] = materials;
    state.counters["mesh_groups"] = groups;
    state.counters["triangles"] = triangles;
    state.counters["outlined"] = static_cast<double>(std::count_if(
        frame.opaque.begin(), frame.opaque.end(), [](const auto& draw) { return draw.outline; }));
    state.counters["transparent"] = static_cast<double>(frame.transparent.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void SavePicture(bench::ArenaBenchScene& arena, platform::GlRenderer& renderer, const char* path) {
    renderer.SetPresent(false);
    arena.StepFrame();
    const engine::Image image = renderer.ReadPixels();
    renderer.SetPresent(true);
    if (!stbi_write_png(path, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        std::fprintf(stderr, "bench_render: the picture could not be written to %s\n", path);
}

// Making the distance field of an outlined label's picture, as the GL canvas
// does once when such a run is first drawn: the arena's hint at its size on a
// 720 x 1280 screen, and at the largest raster size.
void BM_EdgeDistanceOfARun(benchmark::State& state) {
    platform::TextRasterizer text;
    const auto picture = text.RenderRun("DRAG TO MOVE", static_cast<int>(state.range(0)), true, false, 12);
    if (!picture) {
        state.SkipWithError("no text font");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::EdgeDistance::Of(picture->image).values.data());
    state.counters["texels"] = static_cast<double>(picture->image.width) * picture->image.height;
}
BENCHMARK(BM_EdgeDistanceOfARun)->Arg(48)->Arg(160)->Unit(benchmark::kMicrosecond);

// The arena frame drawn at 720 x 1280 and waited for (each frame timed by
// hand around the frame and the GPU's finish). Reports the median and p95
// frame and the median's share of the 16.7 ms of 60 frames a second.
void BM_GlArenaFrame720x1280(benchmark::State& state) {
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
    bench::ArenaBenchScene arena(kBots, {renderer.get(), &text, &text});
    if (const char* path = std::getenv("KNOCK_BENCH_PICTURE"))
        SavePicture(arena, *renderer, path);
    renderer->Finish();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        arena.KeepRoundRunning();
        renderer->Finish();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        arena.StepFrame();
        renderer->Finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000);
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) {
        return frames.empty() ? 0 : frames[static_cast<std::size_t>(share * (frames.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["budget_ratio"] = at(0.5) / kFrameBudgetMs;
    state.counters["opaque"] =
        static_cast<double>(arena.world().System<engine::RenderSystem>().drawList().opaque.size());
    state.SetLabel(renderer->glVersion());
}
BENCHMARK(BM_GlArenaFrame720x1280)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
