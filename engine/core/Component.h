#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Base of every behaviour. The world calls the virtual hooks in the order
// documented in docs/frame-order.md:
// - Awake once, when the object is first active (even if this component is disabled);
// - OnEnable / OnDisable on every change of isActiveAndEnabled;
// - Start once, before the first FixedUpdate, Update or LateUpdate;
// - OnDestroy once, after OnDisable, when the deferred destruction runs.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyRequested; }

    template <typename T>
    T* GetComponent() const;

    // Lifecycle hooks. The frame hooks left as they are here tell the world
    // so the first time they run, and it stops calling them: a component pays
    // only for the frame hooks it has.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notices, sent to every awake component.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics notices, delivered after the step that produced them.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Runs the routine at once up to its first wait, then from the world's
    // scheduler. Refused (an empty handle and a warning) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Calls fn after delay game seconds (negative counts as 0). Survives
    // deactivation; dies with the component.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    // Calls fn after delay, then every repeatRate game seconds.
    void InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;

    // The frame hooks, as bits of _plainHooks.
    enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    void PlainHookRan(FrameHook hook);
    // The frame hooks no class from Component down to T declares again: known
    // from the type, so a component that never runs (a hidden screen's) is not
    // looked at every frame until it first does.
    template <typename T>
    static constexpr std::uint8_t PlainHooksOf() {
        using Plain = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? kFixedUpdateHook : 0) |
               (std::is_same_v<decltype(&T::Update), Plain> ? kUpdateHook : 0) |
               (std::is_same_v<decltype(&T::LateUpdate), Plain> ? kLateUpdateHook : 0);
    }

    GameObject* _gameObject = nullptr;
    std::uint8_t _plainHooks = 0;  // frame hooks found not overridden
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _destroyRequested = false;
    bool _startQueued = false;
    std::size_t _slot = 0;  // index in the world's component list
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
