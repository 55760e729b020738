#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed back to the main thread by outside services: their task
// continuations, and the local stand-ins' "a few frames later" completions.
// Posting is safe from any thread; the work runs on the main thread when
// World::Frame drains the queue (step 6 of the frame, after Update and the
// routines, before the tweens), never inside Post.
class MainThreadQueue {
public:
    // Runs fn at the next RunPending.
    static void Post(std::function<void()> fn);
    // Runs fn at the RunPending `frames` frames after the next one (0 = next).
    static void PostAfterFrames(int frames, std::function<void()> fn);
    // Runs every item due now, in posting order. Work posted while this runs
    // waits for the next call, so a chain of continuations advances one step
    // per frame. Called once a frame by World::Frame.
    static void RunPending();
    static std::size_t PendingCount();
    // Drops everything queued (tests, and a world being torn down).
    static void Clear();
};

}  // namespace engine
