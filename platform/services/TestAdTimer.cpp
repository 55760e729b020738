/*
 * Waits by reposting: After turns the delay into a deadline on the real clock, and Poll tests it
 * from the main-thread queue until it passes or life expires.
 */
#include "platform/services/TestAdTimer.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

namespace {

double RealNow() {
    // Without a current world the clock reads 0, so a deadline set then equals the bare delay.
    return engine::World::CurrentOrNull() ? engine::Time::realtimeSinceStartup() : 0.0;
}

// Looks once a frame whether the deadline has come.
void Poll(double due, std::weak_ptr<const void> life, std::function<void()> fn) {
    engine::MainThreadQueue::Post([due, life = std::move(life), fn = std::move(fn)]() mutable {
        if (life.expired())
            return;
        if (RealNow() >= due) {
            fn();
        } else {
            Poll(due, std::move(life), std::move(fn));
        }
    });
}

}  // namespace

void TestAdTimer::After(double seconds, std::weak_ptr<const void> life, std::function<void()> fn) {
    Poll(RealNow() + seconds, std::move(life), std::move(fn));
}

}  // namespace platform
