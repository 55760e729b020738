/*
 * Checks that a pause stops game time, fixed steps and game-time waits while Update and real-time
 * waits carry on, and that everything resumes from where it stopped. A counter component and two
 * small routines supply the evidence, and the same run is repeated for each way of pausing. A
 * second test overlaps two reasons to show that they are tracked separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Counter : public Component {
public:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        ++updates;
        // Sums the game time that Update sees, which should gain nothing during a pause.
        gameSeconds += Time::deltaTime();
    }
    int fixedSteps = 0;
    int updates = 0;
    double gameSeconds = 0;
};

Routine WaitGame(float seconds, bool& done) {
    co_await WaitForSeconds{seconds};
    done = true;
}

Routine WaitReal(float seconds, bool& done) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

struct PauseCase {
    const char* name;
    // True pauses and false resumes. The focus case flips the flag, because NotifyFocus is told
    // whether the world has focus.
    std::function<void(World&, bool)> pause;
};

// Whatever pauses the world, game time stops where it is and goes on from
// there; the real clock and what waits on it keep going.
TEST(Pause, EveryReasonStopsGameTimeAndResumesWhereItWas) {
    const PauseCase cases[] = {
        {"focus lost", [](World& world, bool on) { world.NotifyFocus(!on); }},
        {"background", [](World& world, bool on) { world.NotifyPause(on); }},
        {"full-screen ad", [](World& world, bool on) { world.SetPaused(PauseReason::FullscreenAd, on); }},
        {"pause menu", [](World& world, bool on) { world.SetPaused(PauseReason::PauseMenu, on); }},
    };
    for (const PauseCase& pause : cases) {
        SCOPED_TRACE(pause.name);
        World world;
        auto* counter = world.CreateGameObject("counter")->AddComponent<Counter>();
        bool gameWaitDone = false;
        bool realWaitDone = false;
        bool invoked = false;
        counter->StartRoutine(WaitGame(1.0f, gameWaitDone));
        world.Invoke(*counter, "late", 1.0f, -1, [&] { invoked = true; });
        // Thirty frames use up half a second, so the one-second wait and the delayed call are both
        // halfway when the pause begins.
        for (int frame = 0; frame < 30; ++frame)
            world.StepFrame(1.0 / 60.0);
        const double timeBefore = world.time().time;
        const int stepsBefore = counter->fixedSteps;

        pause.pause(world, true);
        EXPECT_TRUE(world.isPaused());
        // Started only once paused, so its whole half second has to pass during the pause; the 120
        // frames below give it two.
        counter->StartRoutine(WaitReal(0.5f, realWaitDone));
        for (int frame = 0; frame < 120; ++frame)
            world.StepFrame(1.0 / 60.0);
        EXPECT_DOUBLE_EQ(world.time().time, timeBefore);
        EXPECT_EQ(counter->fixedSteps, stepsBefore) << "no physics step while paused";
        EXPECT_FALSE(gameWaitDone);
        EXPECT_FALSE(invoked);
        EXPECT_TRUE(realWaitDone) << "real-time waits go on";
        EXPECT_GT(counter->updates, 120) << "Update still runs (the interface lives on it)";
        EXPECT_FLOAT_EQ(world.time().timeScale, 1) << "the time scale is the game's own";

        pause.pause(world, false);
        EXPECT_FALSE(world.isPaused());
        // Thirty frames would cover the remaining half second exactly; one more absorbs rounding.
        for (int frame = 0; frame < 31; ++frame)
            world.StepFrame(1.0 / 60.0);
        EXPECT_TRUE(gameWaitDone) << "the wait ends half a game second after the resume";
        EXPECT_TRUE(invoked);
        // The 30 frames before and the 31 after the pause add up to 61; the 120 paused ones add
        // nothing.
        EXPECT_NEAR(counter->gameSeconds, 61.0 / 60.0, 1e-4);
    }
}

TEST(Pause, TheWorldRunsAgainOnlyWhenTheLastReasonIsLifted) {
    World world;
    world.StepFrame(1.0 / 60.0);
    world.SetPaused(PauseReason::PauseMenu, true);
    // Focus is lost and regained while the menu pause holds. Lifting one reason must leave the
    // other in place.
    world.NotifyFocus(false);
    world.NotifyFocus(true);
    EXPECT_TRUE(world.IsPausedFor(PauseReason::PauseMenu));
    EXPECT_FALSE(world.IsPausedFor(PauseReason::LostFocus));
    const double before = world.time().time;
    world.StepFrame(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(world.time().time, before) << "the pause menu still holds it";
    world.SetPaused(PauseReason::PauseMenu, false);
    world.StepFrame(1.0 / 60.0);
    EXPECT_GT(world.time().time, before);
}

}  // namespace
}  // namespace engine
