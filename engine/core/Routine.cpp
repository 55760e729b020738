/*
 * Connects coroutines to the world that schedules them. A co_await suspends a routine by recording
 * on its promise what it waits for, through RegisterWait, and then adds details such as a
 * deadline, a condition or an awaited handle. Awaiting a child routine starts it on the parent's
 * component. A current world is needed whenever a wait is registered.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Self-assignment would destroy the frame and then keep a handle to it.
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this), {}};
}

namespace detail {

void RegisterWait(Routine::Handle routine, WaitKind kind) {
    World& world = World::Current();
    auto& promise = routine.promise();
    promise.wait = kind;
    promise.frame = world.time().frameCount;
    promise.serial = world._waitSerial++;
    // Clears what an earlier timed wait left, so WaitForSeconds must set its deadline after this
    // call.
    promise.deadlineSet = false;
}

RoutineHandle StartChild(Routine::Handle parent, Routine child) {
    Component* owner = parent.promise().owner;
    // Without an owner the child is destroyed unrun and the handle stays empty.
    if (!owner)
        return {};
    return owner->StartRoutine(std::move(child));
}

bool AsyncDone(const AsyncOperation& operation) {
    return operation.isDone;
}

}  // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    detail::RegisterWait(routine, WaitKind::GameSeconds);
    auto& promise = routine.promise();
    promise.seconds = seconds;
    promise.deadline = World::Current().time().time + seconds;
    promise.deadlineSet = true;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    detail::RegisterWait(routine, WaitKind::RealSeconds);
    routine.promise().seconds = seconds;
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    detail::RegisterWait(routine, WaitKind::Condition);
    // Takes over the heap predicate, which is freed here once its function has moved into the
    // promise.
    std::unique_ptr<std::function<bool()>> owned(predicate);
    routine.promise().condition = std::move(*owned);
}

void WaitWhile::await_suspend(Routine::Handle routine) const {
    detail::RegisterWait(routine, WaitKind::Condition);
    std::unique_ptr<std::function<bool()>> owned(predicate);
    // Inverted so that both waits share WaitKind::Condition, which ends on true.
    routine.promise().condition = [condition = std::move(*owned)] { return !condition(); };
}

bool WaitForRoutine::await_ready() const noexcept {
    World* world = World::CurrentOrNull();
    return !world || !world->IsRunning(handle);
}

void WaitForRoutine::await_suspend(Routine::Handle routine) const {
    detail::RegisterWait(routine, WaitKind::Routine);
    routine.promise().awaited = handle;
}

WaitUntil operator co_await(const std::shared_ptr<AsyncOperation>& operation) {
    // The captured pointer keeps the operation alive during the wait. A null one, as
    // LoadSceneAsync returns for an unknown index, ends the wait at its first poll.
    return WaitUntil([operation] { return !operation || operation->isDone; });
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    started = detail::StartChild(parent, std::move(child));
    // The parent's wait is recorded only once the child is known to be still running: returning
    // false resumes the parent, which must not carry a pending wait.
    if (!World::Current().IsRunning(started))
        return false;  // finished at once: carry on
    detail::RegisterWait(parent, WaitKind::Routine);
    parent.promise().awaited = started;
    return true;
}

}  // namespace engine
