#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr int TweenCount = 10'000;

// One frame's advance of 10,000 running transform moves (endless yoyo loops, so none ever ends).
void BM_Advance10kMoves(benchmark::State& state) {
    World world;
    TweenManager& tweens = world.System<TweenManager>();
    for (int index = 0; index < TweenCount; ++index) {
        Transform& node = world.CreateGameObject("mover")->transform();
        Tween::Move(node, {static_cast<float>(index % 100), 1, 2}, 1.0f + index % 7 * 0.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    tweens.Update(UpdateType::Normal, 1 / 60.0f, 1 / 60.0f);
    for (auto _ : state)
        tweens.Update(UpdateType::Normal, 1 / 60.0f, 1 / 60.0f);
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_Advance10kMoves)->Unit(benchmark::kMicrosecond);

// The same with plain float values and an update callback each, the shape of the interface's fades.
void BM_Advance10kValuesWithCallbacks(benchmark::State& state) {
    World world;
    TweenManager& tweens = world.System<TweenManager>();
    std::vector<float> values(TweenCount);
    int updates = 0;
    for (int index = 0; index < TweenCount; ++index) {
        float* slot = &values[index];
        tweens
            .To(
                nullptr, [slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, 2.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([&updates] { ++updates; });
    }
    tweens.Update(UpdateType::Normal, 1 / 60.0f, 1 / 60.0f);
    for (auto _ : state)
        tweens.Update(UpdateType::Normal, 1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_Advance10kValuesWithCallbacks)->Unit(benchmark::kMicrosecond);

// A whole headless frame with 10,000 moves running: what the tweens add to a frame.
void BM_Frame10kMoves(benchmark::State& state) {
    World world;
    for (int index = 0; index < TweenCount; ++index) {
        Transform& node = world.CreateGameObject("mover")->transform();
        Tween::Move(node, {1, 2, 3}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    world.StepFrame();
    for (auto _ : state)
        world.StepFrame();
}
BENCHMARK(BM_Frame10kMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
