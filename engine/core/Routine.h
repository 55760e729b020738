#pragma once

#include "engine/core/StdCompat.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class AsyncOperation;

// What a suspended routine is waiting for.
enum class WaitKind {
    None,         // not started, or finished
    NextFrame,    // after every Update of the next frame
    GameSeconds,  // scaled time; never resumes while the time scale is 0
    RealSeconds,  // unscaled; deadline fixed at the first poll
    FixedStep,    // after the next physics step and its callbacks
    EndOfFrame,   // after rendering
    Condition,    // polled once a frame with the NextFrame ones
    Routine,      // another routine finishing
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The return type of a routine body: a C++ coroutine that a component runs
// with StartRoutine and that waits with co_await on the types below.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;    // GameSeconds / RealSeconds: the duration asked for
        double deadline = 0;  // GameSeconds / RealSeconds: when it resumes
        bool deadlineSet = false;
        std::int64_t frame = 0;    // the frame the wait began in
        std::uint64_t serial = 0;  // registration order, so a poll never resumes a wait made during it
        std::function<bool()> condition;
        RoutineHandle awaited;
        Component* owner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    // co_await on a routine starts it on the same component and waits for it.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle _handle;
};

namespace detail {
// Records the wait on the suspending routine's promise.
void RegisterWait(Routine::Handle routine, WaitKind kind);
RoutineHandle StartChild(Routine::Handle parent, Routine child);
bool AsyncDone(const AsyncOperation& operation);
}  // namespace detail

template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { detail::RegisterWait(routine, Kind); }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume after the Updates of the next frame.
using NextFrame = SimpleWait<WaitKind::NextFrame>;
using WaitForFixedUpdate = SimpleWait<WaitKind::FixedStep>;
using WaitForEndOfFrame = SimpleWait<WaitKind::EndOfFrame>;

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// g++ 12 destroys the temporaries of a co_await operand twice. The condition
// waits therefore keep their predicate on the heap behind a plain pointer (a
// trivial destructor, harmless to run twice) and hand it to the waiting
// routine, which owns it from then on.
struct WaitUntil {
    template <typename Predicate>
    explicit WaitUntil(Predicate condition) : predicate(new std::function<bool()>(std::move(condition))) {}
    std::function<bool()>* predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    template <typename Predicate>
    explicit WaitWhile(Predicate condition) : predicate(new std::function<bool()>(std::move(condition))) {}
    std::function<bool()>* predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// co_await on a handle waits for that routine to finish (or be stopped).
struct WaitForRoutine {
    RoutineHandle handle;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

inline WaitForRoutine operator co_await(RoutineHandle handle) {
    return {handle};
}

// co_await on a scene load waits for it to complete.
WaitUntil operator co_await(const std::shared_ptr<AsyncOperation>& operation);

struct Routine::ChildAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

}  // namespace engine
