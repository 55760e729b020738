#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// A template (prefab): a function that builds an object hierarchy under the
// given parent and returns its root.
using Template = std::function<GameObject*(Transform* parent)>;

// Why the world stands still. Any one of them stops it; it runs again when
// the last one is lifted.
enum class PauseReason : std::uint8_t {
    LostFocus,     // the window lost the focus
    Background,    // the application went to the background (minimised)
    FullscreenAd,  // a full-screen ad covers the game
    PauseMenu,     // the player paused the game
};

// Application-wide state scripts can read or ask for.
struct ApplicationState {
    bool isFocused = true;
    bool isPaused = false;
    bool quitRequested = false;
    int targetFrameRate = 60;
    std::string persistentDataPath = ".";
    std::string version = "0.1.0";
    bool isEditor = false;
    bool isReleaseBuild = false;
};

// The runtime: owns every object, runs the frame in its fixed order, and
// schedules routines and delayed calls. One world is current at a time; the
// static facades (Time, FindObjectOfType, Destroy ...) use it.
class World {
public:
    explicit World(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- frame -------------------------------------------------------------
    // Runs one frame (steps 2 to 9 of docs/frame-order.md) at the clock's time.
    void Frame();
    // Advances a VirtualClock by dt and runs a frame.
    void StepFrame(double dt = 1.0 / 60.0);
    // Runs only the systems' Render (step 8) again: the same moment drawn
    // once more, with whatever was recorded on the canvas since. Nothing
    // moves, no time passes (a viewer paused over a run).
    void Redraw();
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    Clock& clock() { return *_clock; }
    ApplicationState& application() { return _application; }

    // Application notices (step 1), delivered to every awake component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // OnApplicationQuit to all, then every object is destroyed.
    void Shutdown();
    void RequestQuit() { _application.quitRequested = true; }

    // --- pause -------------------------------------------------------------
    // While paused, game time stands still: no fixed steps (physics,
    // FixedUpdate), no waits in game seconds, delayed calls or game-time
    // tweens advance, and deltaTime reads 0. Update, real-time waits and
    // tweens on unscaled time go on, so the interface and ads keep working.
    // The time scale is left alone. Losing the focus and going to the
    // background pause the world by themselves (NotifyFocus, NotifyPause).
    void SetPaused(PauseReason reason, bool paused);
    bool isPaused() const { return _pauseReasons != 0; }
    bool IsPausedFor(PauseReason reason) const { return (_pauseReasons & Bit(reason)) != 0; }

    // --- objects -----------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds the template with Awake deferred until the whole hierarchy exists.
    GameObject* Instantiate(const Template& factory, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& factory, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame; children and components go too.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys after delay game seconds.
    void Destroy(GameObject* object, float delay);
    void DontDestroyOnLoad(GameObject* object);

    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& object : _objects) {
            if (!object || object->_destroyRequested || !object->activeInHierarchy())
                continue;
            if (T* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& object : _objects) {
            if (!object || object->_destroyRequested || !object->activeInHierarchy())
                continue;
            for (T* component : object->GetComponents<T>())
                found.push_back(component);
        }
        return found;
    }
    GameObject* Find(std::string_view name) const;
    std::size_t ObjectCount() const;

    // --- systems -----------------------------------------------------------
    // The world's instance of a system, created on first use.
    template <typename T>
    T& System() {
        auto it = _systemIndex.find(typeid(T));
        if (it != _systemIndex.end())
            return *static_cast<T*>(it->second);
        auto system = std::make_unique<T>(*this);
        T* raw = system.get();
        AddSystem(std::move(system), typeid(T));
        return *raw;
    }
    template <typename T>
    T* FindSystem() const {
        auto it = _systemIndex.find(typeid(T));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    SceneManager& scenes() { return _scenes; }

    // --- routines ----------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningRoutineCount() const;

    // --- delayed calls -----------------------------------------------------
    void Invoke(Component& owner, std::string name, float delay, float repeatRate, std::function<void()> fn);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // Awake of components added while a template builds waits for its end.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();

    private:
        World& _world;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend void detail::RegisterWait(Routine::Handle, WaitKind);

    struct RoutineEntry;
    struct InvokeEntry {
        Component* owner;
        std::shared_ptr<ObjectLife> life;
        std::string name;
        double due;
        float repeatRate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
        std::int64_t registeredFrame = 0;
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };

    static constexpr std::uint8_t Bit(PauseReason reason) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(reason));
    }
    void AddSystem(std::unique_ptr<FrameSystem> system, std::type_index type);
    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RefreshActivation(GameObject& object, bool wasActive);
    void QueueStart(Component& component);
    void FlushStarts();
    void RunFixedPasses();
    // Resumes the routines whose wait belongs to the given phase and is over.
    void ResumeRoutines(WaitKind phase);
    bool WaitIsOver(RoutineEntry& entry, WaitKind phase, std::uint64_t pollSerial);
    void Resume(RoutineEntry& entry);
    void RunInvokes();
    void SweepDestroyed();
    void DestroyImmediate(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseFinishedRoutines();
    void DestroyAllForSceneLoad();
    // Destroys every root object (and so every object below one) at once.
    void DestroyRoots(bool keepPersistent);
    void AwakePending();
    // Calls fn for every started, active and enabled component that may have
    // the hook, in creation order.
    template <typename Fn>
    void ForEachRunning(std::uint8_t hook, Fn&& fn);
    // Drops the removed components from the list and the hook lists.
    void CompactComponents();
    template <typename Fn>
    void ForEachAwake(Fn&& fn);
    template <typename Fn>
    void ForEachSystem(Fn&& fn);
    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object);

    std::unique_ptr<Clock> _clock;
    TimeState _time;
    ApplicationState _application;
    double _realOrigin = 0;
    double _lastRealNow = 0;
    bool _shutDown = false;
    std::uint8_t _pauseReasons = 0;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // Slots in _components of the components that may have each frame hook
    // (list n for the hook bit 1 << n: fixed update, update, late update), in
    // creation order; rebuilt when
    // components are removed or found without one.
    std::vector<std::size_t> _hookSlots[3];
    bool _componentsRemoved = false;
    bool _objectsRemoved = false;
    bool _hookListsStale = false;
    // Queues hold weak references: an entry may die before its turn.
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _pendingAwakes;
    int _buildDepth = 0;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<TimedDestroy> _timedDestroys;

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::unordered_map<std::uint64_t, RoutineEntry*> _routineIndex;
    std::uint64_t _nextRoutineId = 1;
    std::uint64_t _waitSerial = 1;
    int _resumeDepth = 0;

    std::vector<InvokeEntry> _invokes;

    std::vector<std::unique_ptr<FrameSystem>> _systems;
    std::unordered_map<std::type_index, FrameSystem*> _systemIndex;
    SceneManager _scenes;
    World* _previousCurrent = nullptr;
};

// Static facades on the current world.
GameObject* Instantiate(const Template& factory, Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void Destroy(GameObject* object, float delay);
void DontDestroyOnLoad(GameObject* object);
template <typename T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

}  // namespace engine
