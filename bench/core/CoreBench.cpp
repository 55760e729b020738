/*
 * Times World::StepFrame under two loads: 10,000 components that turn their transforms, and 10,000
 * routines that wait and resume. Each benchmark steps its world once before the timed loop, which
 * keeps first-frame work out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

class Spinner : public Component {
public:
    // Scaled by frame time: at 1/60 s a frame this turns by 1.5.
    void Update() override { transform().Rotate({0, 90.0f * Time::deltaTime(), 0}); }
};

class Waiter : public Component {};

// Loops without end and keeps a reference, so the transform must outlive the routine.
Routine Wander(Transform& transform) {
    while (true) {
        co_await WaitForSeconds{0.1f};
        transform.Translate({0.01f, 0, 0});
        co_await NextFrame{};
    }
}

// One whole frame of a world with 10,000 active components.
void BM_FrameWith10kComponents(benchmark::State& state) {
    World world;
    for (int index = 0; index < 10'000; ++index)
        world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.StepFrame();
    for (auto _ : state)
        world.StepFrame();
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 routines that wait and resume.
void BM_FrameWith10kRoutines(benchmark::State& state) {
    World world;
    for (int index = 0; index < 10'000; ++index) {
        auto* waiter = world.CreateGameObject("waiter")->AddComponent<Waiter>();
        waiter->StartRoutine(Wander(waiter->transform()));
    }
    world.StepFrame();
    for (auto _ : state)
        world.StepFrame();
    // Read after the loop, to show how many routines were still running.
    state.counters["routines"] = static_cast<double>(world.RunningRoutineCount());
}
BENCHMARK(BM_FrameWith10kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
