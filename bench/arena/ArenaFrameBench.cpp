// A whole arena frame, headless: the real "Gameplay" scene with 15 bots (16
// characters with the player), then 31 and 63, on the 4x4 map and a sticker
// round running (announce, orders, count-down, drop and restore all fall
// inside the measured frames). The draw list is built as a window would
// (only the null backend skips the drawing). Reports the median frame and its
// share of the 16.7 ms budget of a 60 fps phone frame; the three sizes show
// how the cost grows with the crowd.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/arena/ArenaBenchScene.h"
#include "platform/headless/NullRenderer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

void BM_ArenaFrame(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    platform::NullRenderer renderer;
    bench::ArenaBenchScene arena(bots, {&renderer});
    std::vector<double> frames;
    frames.reserve(4096);
    for (auto _ : state) {
        // A lost or won level is built again outside the measured time, so
        // every measured frame is one of a running round.
        state.PauseTiming();
        arena.KeepRoundRunning();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        arena.StepFrame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_ratio"] = median / kBudgetMs;
    state.counters["bots"] = static_cast<double>(arena.botCount());
}

}  // namespace

BENCHMARK(BM_ArenaFrame)->Arg(15)->Arg(31)->Arg(63)->Unit(benchmark::kMillisecond)->Iterations(1200);

BENCHMARK_MAIN();
