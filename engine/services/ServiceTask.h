#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace engine {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

// The asynchronous result of an outside service call, shaped like the tasks
// the services' SDKs return. The service completes it from whatever thread it
// works on; the game sees the outcome only through ContinueWithOnMainThread,
// so no game code ever runs off the main thread. Copies share one state.
template <typename T = void>
class ServiceTask;

template <typename T>
class ServiceTask {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const ServiceTask&)>;

    TaskStatus Status() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    // Completed, faulted or cancelled.
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }
    // The value of a completed task; a default value otherwise.
    Value Result() const {
        std::lock_guard lock(_state->mutex);
        return _state->value;
    }
    // What the service said when the task faulted; empty otherwise.
    std::string Error() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    // Runs fn on the main thread once the task is done (at the next drain of
    // MainThreadQueue after completion; a task already done posts at once).
    // Returns a task that completes right after fn has run.
    ServiceTask<> ContinueWithOnMainThread(Continuation fn) const {
        ServiceTask<> continuation;
        Continuation wrapped = [fn = std::move(fn), continuation](const ServiceTask& task) mutable {
            fn(task);
            continuation.Complete();
        };
        std::unique_lock lock(_state->mutex);
        if (_state->status == TaskStatus::Pending) {
            _state->continuations.push_back(std::move(wrapped));
        } else {
            lock.unlock();
            PostContinuation(std::move(wrapped));
        }
        return continuation;
    }

    // The service side: settles the task once; later calls are ignored.
    void Complete(Value value = {}) { Settle(TaskStatus::Completed, std::move(value), {}); }
    void Fault(std::string error) { Settle(TaskStatus::Faulted, {}, std::move(error)); }
    void Cancel() { Settle(TaskStatus::Cancelled, {}, {}); }

    static ServiceTask Completed(Value value = {}) {
        ServiceTask task;
        task.Complete(std::move(value));
        return task;
    }

private:
    struct State {
        mutable std::mutex mutex;
        TaskStatus status = TaskStatus::Pending;
        Value value{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void Settle(TaskStatus status, Value value, std::string error) {
        std::vector<Continuation> continuations;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status != TaskStatus::Pending)
                return;
            _state->status = status;
            _state->value = std::move(value);
            _state->error = std::move(error);
            continuations.swap(_state->continuations);
        }
        for (auto& fn : continuations)
            PostContinuation(std::move(fn));
    }

    void PostContinuation(Continuation fn) const {
        MainThreadQueue::Post([task = *this, fn = std::move(fn)] { fn(task); });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
