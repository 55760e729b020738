/*
 * Checks when coroutines owned by a component start, wait, resume and stop, and how named delayed
 * calls behave beside them. A fixture holds a world with one host component and counts frames
 * until a flag is set, which turns each wait into a number of frames. Deactivating or destroying
 * the owner's object ends its routines, while disabling just the component does not. Delayed
 * calls, by contrast, still fire on an inactive object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Host : public Component {};

struct Fixture {
    // Must stay ahead of host, whose initializer already uses the world.
    World world;
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();

    // Frames until done becomes true, or -1.
    int FramesUntil(const bool& done, int limit = 1000) {
        // Checks the flag after each step, so the result counts the frame that set it and is never
        // 0.
        for (int frame = 1; frame <= limit; ++frame) {
            world.StepFrame(1.0 / 60.0);
            if (done)
                return frame;
        }
        return -1;
    }
};

Routine WaitGame(float seconds, bool& done) {
    co_await WaitForSeconds{seconds};
    done = true;
}

Routine WaitReal(float seconds, bool& done) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

TEST(Routines, RunSynchronouslyToFirstWait) {
    Fixture fixture;
    std::vector<int> steps;
    // The vector comes in as a parameter because a coroutine keeps its parameters, but not the
    // captures of its lambda, which stay in the closure object.
    auto body = [](std::vector<int>& out) -> Routine {
        out.push_back(1);
        co_await NextFrame{};
        out.push_back(2);
    };
    fixture.host->StartRoutine(body(steps));
    // The first part runs inside StartRoutine, before any frame.
    EXPECT_EQ(steps, (std::vector<int>{1}));
    fixture.world.StepFrame();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST(Routines, WaitsUnderTimeScales) {
    struct Case {
        float timeScale;
        bool realTime;
        int expectedFrames;  // -1: never
    };
    // One second at 60 frames a second takes 60 frames of game time, 120 at half scale, and never
    // ends at scale 0. Real-time waits ignore the scale.
    const Case cases[] = {
        {1.0f, false, 60}, {0.5f, false, 120}, {0.0f, false, -1},
        {1.0f, true, 61},  {0.5f, true, 61},   {0.0f, true, 61},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.timeScale) + (test.realTime ? " real" : " game"));
        Fixture fixture;
        fixture.world.time().timeScale = test.timeScale;
        bool done = false;
        fixture.host->StartRoutine(test.realTime ? WaitReal(1.0f, done) : WaitGame(1.0f, done));
        // The limit is far above the longest finite wait of 120 frames, so -1 really means never.
        int frames = fixture.FramesUntil(done, 400);
        if (test.expectedFrames < 0) {
            EXPECT_EQ(frames, -1);
        } else {
            EXPECT_NEAR(frames, test.expectedFrames, 1);
        }
    }
}

TEST(Routines, DeactivationStopsAndReactivationDoesNotRestart) {
    Fixture fixture;
    bool done = false;
    RoutineHandle handle = fixture.host->StartRoutine(WaitGame(0.1f, done));
    EXPECT_TRUE(fixture.host->IsRunning(handle));
    fixture.host->gameObject().SetActive(false);
    fixture.host->gameObject().SetActive(true);
    // The wait needs about 6 frames; 60 without a result show that it was dropped, not just
    // delayed.
    EXPECT_EQ(fixture.FramesUntil(done, 60), -1);
    EXPECT_FALSE(fixture.host->IsRunning(handle));
}

TEST(Routines, DisablingTheComponentDoesNotStopThem) {
    Fixture fixture;
    bool done = false;
    fixture.host->StartRoutine(WaitGame(0.1f, done));
    fixture.host->SetEnabled(false);
    EXPECT_GT(fixture.FramesUntil(done, 60), 0);
}

TEST(Routines, StartOnInactiveObjectIsRefused) {
    Fixture fixture;
    fixture.host->gameObject().SetActive(false);
    bool done = false;
    // The returned handle tests as false, which is how a caller learns that nothing was started.
    EXPECT_FALSE(fixture.host->StartRoutine(WaitGame(0, done)));
}

TEST(Routines, StopOneLeavesTheOthers) {
    Fixture fixture;
    bool first = false;
    bool second = false;
    RoutineHandle handle = fixture.host->StartRoutine(WaitGame(0.1f, first));
    // Both waits have the same length, so once the second has finished the first would have too,
    // had it not been stopped.
    fixture.host->StartRoutine(WaitGame(0.1f, second));
    fixture.host->StopRoutine(handle);
    fixture.FramesUntil(second, 60);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    fixture.host->StopAllRoutines();
    EXPECT_EQ(fixture.world.RunningRoutineCount(), 0u);
}

TEST(Routines, DestroyingTheOwnerStopsThem) {
    Fixture fixture;
    bool done = false;
    fixture.host->StartRoutine(WaitGame(0.1f, done));
    fixture.world.Destroy(&fixture.host->gameObject());
    EXPECT_EQ(fixture.FramesUntil(done, 60), -1);
}

TEST(Routines, AwaitAnotherRoutineAndConditions) {
    Fixture fixture;
    std::vector<std::string> trace;
    bool gate = false;
    auto child = [](std::vector<std::string>& out) -> Routine {
        co_await WaitForSeconds{0.05f};
        out.push_back("child");
    };
    // This coroutine does capture. That works because the named closure lives on in the test while
    // the routine runs.
    auto parent = [&](std::vector<std::string>& out) -> Routine {
        // The parent resumes only after the child routine has finished, hence "child" before
        // "parent" in the trace.
        co_await child(out);
        out.push_back("parent");
        co_await WaitUntil{[&] { return gate; }};
        out.push_back("gate");
        co_await WaitForFixedUpdate{};
        out.push_back("fixed");
        co_await WaitForEndOfFrame{};
        out.push_back("end");
    };
    fixture.host->StartRoutine(parent(trace));
    for (int frame = 0; frame < 10; ++frame)
        fixture.world.StepFrame();
    // The child's 0.05 s is long over, but the closed gate holds the parent here.
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "parent"}));
    gate = true;
    for (int frame = 0; frame < 10; ++frame)
        fixture.world.StepFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "parent", "gate", "fixed", "end"}));
}

// Condition waits own their predicate once the routine waits on them; the
// sanitizer build catches a predicate freed twice or never.
TEST(Routines, ConditionWaitsKeepTheirCapturesAlive) {
    Fixture fixture;
    int polls = 0;
    bool done = false;
    auto body = [](int& count, bool& finished) -> Routine {
        // At 64 characters the text is too long for the usual in-place string buffer, so each copy
        // of the predicates owns heap memory.
        std::string label(64, 'x');
        auto until = [label, &count] { return ++count >= 3 && !label.empty(); };
        co_await WaitUntil(until);
        // Takes over at a count of 3: two polls raise it to 4 and 5 and keep waiting, and the next
        // finds 5 and ends the wait.
        auto whileShort = [label, &count] { return count < 5 && !label.empty() && ++count; };
        co_await WaitWhile(whileShort);
        finished = true;
    };
    fixture.host->StartRoutine(body(polls, done));
    EXPECT_GT(fixture.FramesUntil(done, 20), 0);
    EXPECT_GE(polls, 5);
}

TEST(DelayedCalls, FireOnGameTimeCancelAndSurviveDeactivation) {
    Fixture fixture;
    int fired = 0;
    int cancelled = 0;
    fixture.host->Invoke("Fire", 0.5f, [&] { ++fired; });
    fixture.host->Invoke("Cancel", 0.5f, [&] { ++cancelled; });
    // Cancels by name, so the call named "Fire" with the same delay stays due.
    fixture.host->CancelInvoke("Cancel");
    EXPECT_TRUE(fixture.host->IsInvoking("Fire"));
    fixture.host->gameObject().SetActive(false);
    // At 60 frames a second 29 frames come to 0.483 s, just short of the delay; the two after them
    // bring it to 0.517 s.
    for (int frame = 0; frame < 29; ++frame)
        fixture.world.StepFrame();
    EXPECT_EQ(fired, 0);
    for (int frame = 0; frame < 2; ++frame)
        fixture.world.StepFrame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(DelayedCalls, PausedTimeHoldsThemAndRepeatingKeepsTheRate) {
    Fixture fixture;
    int ticks = 0;
    fixture.host->InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ++ticks; });
    fixture.world.time().timeScale = 0;
    for (int frame = 0; frame < 120; ++frame)
        fixture.world.StepFrame();
    EXPECT_EQ(ticks, 0);
    fixture.world.time().timeScale = 1;
    // 185 frames are about 3.08 s, enough for the calls due at 1, 2 and 3 s but not a fourth. The
    // 120 frames at scale 0 counted for nothing.
    for (int frame = 0; frame < 185; ++frame)
        fixture.world.StepFrame();
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
