#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/FrameSystem.h"

namespace engine {

class World;

// Work handed back to the main thread by outside services: their task
// continuations, and the local stand-ins' "a few frames later" completions.
// Posting is safe from any thread; the work runs on the main thread when the
// frame reaches MainThreadPump (step 6 of the frame, after Update and the
// routines), never inside Post.
class MainThreadQueue {
public:
    // Runs fn at the next RunPending.
    static void Post(std::function<void()> fn);
    // Runs fn at the RunPending `frames` frames after the next one (0 = next).
    static void PostAfterFrames(int frames, std::function<void()> fn);
    // Runs every item due now, in posting order. Work posted while this runs
    // waits for the next call, so a chain of continuations advances one step
    // per frame. Called once a frame by MainThreadPump.
    static void RunPending();
    static std::size_t PendingCount();
    // Drops everything queued (tests, and a world being torn down).
    static void Clear();
};

// Drains MainThreadQueue once a frame. Get it with world.System<MainThreadPump>().
class MainThreadPump final : public FrameSystem {
public:
    explicit MainThreadPump(World&) {}
    // Before tweens, so continuations that start tweens see them advance.
    int Order() const override { return 50; }
    void AfterUpdate() override { MainThreadQueue::RunPending(); }
};

}  // namespace engine
