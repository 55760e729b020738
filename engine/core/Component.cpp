/*
 * Keeps a component's enabled state and passes its routines and delayed calls on to the world. The
 * world and the transform are reached through _gameObject, so these calls need a component already
 * attached to an object. The base frame hooks report themselves to the world, while SetEnabled
 * turns a change of flag into an activation or OnDisable.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::FixedUpdate() {
    PlainHookRan(kFixedUpdateHook);
}
void Component::Update() {
    PlainHookRan(kUpdateHook);
}
void Component::LateUpdate() {
    PlainHookRan(kLateUpdateHook);
}

void Component::PlainHookRan(FrameHook hook) {
    // Bits add up: plain FixedUpdate and LateUpdate give 1 | 4 = 5.
    _plainHooks |= hook;
    world()._hookListsStale = true;
}

Transform& Component::transform() const {
    return _gameObject->transform();
}
World& Component::world() const {
    return _gameObject->world();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _awoken && !_destroyRequested && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (_enabled == value)
        return;
    // Stored even when the checks below stop any hook, so isActiveAndEnabled can count it once the
    // object is active.
    _enabled = value;
    if (!_awoken || _destroyRequested || !_gameObject->activeInHierarchy())
        return;
    if (value) {
        world().ActivateComponent(*this);
    } else if (_enabledCalled) {
        // Cleared before the hook, so code run by OnDisable already finds the pair closed.
        _enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    world().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    world().StopAllRoutines(*this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return world().IsRunning(handle);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    world().Invoke(*this, std::move(name), delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> fn) {
    world().Invoke(*this, std::move(name), delay, repeatRate, std::move(fn));
}

void Component::CancelInvoke() {
    world().CancelInvoke(*this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    world().CancelInvoke(*this, &name);
}
bool Component::IsInvoking(const std::string& name) const {
    return world().IsInvoking(*this, name);
}

}  // namespace engine
