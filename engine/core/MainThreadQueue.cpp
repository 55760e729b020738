/*
 * Holds posted functions with a frame countdown in one mutex-guarded queue. RunPending moves the
 * due ones out under the lock and calls them after releasing it.
 */
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct QueuedWork {
    int framesLeft;
    std::function<void()> fn;
};

std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<QueuedWork>& Queue() {
    static std::vector<QueuedWork> queue;
    return queue;
}

// Nothing reads this constant; its initialiser is there to register Clear.
[[maybe_unused]] const bool kQueueResets = ProcessState::Register([] { MainThreadQueue::Clear(); });

}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    PostAfterFrames(0, std::move(fn));
}

void MainThreadQueue::PostAfterFrames(int frames, std::function<void()> fn) {
    if (!fn)
        return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back({std::max(frames, 0), std::move(fn)});
}

void MainThreadQueue::RunPending() {
    std::vector<QueuedWork> due;
    {
        std::lock_guard lock(QueueMutex());
        auto& queue = Queue();
        std::vector<QueuedWork> waiting;
        for (auto& work : queue) {
            if (work.framesLeft == 0) {
                due.push_back(std::move(work));
            } else {
                // Work posted with 2 frames is counted down by two calls and runs in the third.
                --work.framesLeft;
                waiting.push_back(std::move(work));
            }
        }
        queue = std::move(waiting);
    }
    // Outside the lock: the work may post more.
    for (auto& work : due)
        work.fn();
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThreadQueue::Clear() {
    std::vector<QueuedWork> dropped;
    {
        std::lock_guard lock(QueueMutex());
        // The swap lets the functions be destroyed after the lock is released, so a captured
        // object's destructor may post without deadlocking.
        dropped.swap(Queue());
    }
}

}  // namespace engine
