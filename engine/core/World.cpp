/*
 * Runs one game world: it owns the objects, systems, routines and delayed calls and drives them
 * through a fixed order of phases in Frame(). Components pass through Awake, OnEnable and Start in
 * that order, and a BuildScope holds back the first of these until a whole tree is built.
 * Callbacks may add or remove things in the middle of a pass, so passes work on counts or copies
 * taken beforehand. Destroyed entries become null and stopped routines are only flagged;
 * SweepDestroyed() and ReleaseFinishedRoutines() reclaim them at the end of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {
// Set by the World constructor, which remembers the previous value for the destructor to put back.
// Worlds therefore nest: the one created last has to be destroyed first.
World* g_current = nullptr;
}

// One started coroutine. ownerLife is shared with the owner so that its alive flag can be read
// after the owner is gone; the owner pointer here is only compared, not followed.
struct World::RoutineEntry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    bool stopped = false;
    bool finished = false;
    bool running = false;
};

World::World(std::unique_ptr<Clock> clock) : _clock(std::move(clock)), _scenes(*this) {
    _realOrigin = _clock->Now();
    _lastRealNow = _realOrigin;
    _previousCurrent = g_current;
    g_current = this;
}

World::~World() {
    // Objects go first: their OnDestroy may still talk to the systems.
    DestroyRoots(false);
    _objects.clear();
    // Suspended frames still hold their locals; destroying them before the systems lets the
    // destructors of those locals use a system.
    for (auto& entry : _routines) {
        if (entry->handle)
            entry->handle.destroy();
    }
    _routines.clear();
    _systemIndex.clear();
    _systems.clear();
    if (g_current == this)
        g_current = _previousCurrent;
}

World& World::Current() {
    assert(g_current && "no engine::World exists");
    return *g_current;
}

World* World::CurrentOrNull() {
    return g_current;
}

// --- iteration helpers --------------------------------------------------------

template <typename Fn>
void World::ForEachRunning(std::uint8_t hook, Fn&& fn) {
    // Components added during the pass wait for the next one; removed ones are null.
    const std::vector<std::size_t>& slots = _hookSlots[std::countr_zero(hook)];
    // hook is a single bit and its position picks the list: 4 has two trailing zeros, so list 2.
    // The count is fixed here because the list may grow under the loop.
    const std::size_t count = slots.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = _components[slots[index]];
        if (component && !(component->_plainHooks & hook) && component->_started &&
            component->isActiveAndEnabled()) {
            fn(*component);
        }
    }
}

template <typename Fn>
void World::ForEachAwake(Fn&& fn) {
    const std::size_t count = _components.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = _components[index];
        // The enabled flag is not asked: focus, pause and quit notices also reach disabled
        // components, provided they are awake and their object is active.
        if (component && component->_awoken && !component->_destroyRequested &&
            component->gameObject().activeInHierarchy()) {
            fn(*component);
        }
    }
}

template <typename Fn>
void World::ForEachSystem(Fn&& fn) {
    // A callback may call AddSystem(), which shifts _systems; the new system joins from the next
    // pass.
    std::vector<FrameSystem*> systems;
    systems.reserve(_systems.size());
    for (auto& system : _systems)
        systems.push_back(system.get());
    for (FrameSystem* system : systems)
        fn(*system);
}

// --- frame ----------------------------------------------------------------------

void World::StepFrame(double dt) {
    // Only a virtual clock takes dt. With any other, dt is ignored and Frame() goes by what that
    // clock reads.
    if (auto* virtualClock = dynamic_cast<VirtualClock*>(_clock.get()))
        virtualClock->Advance(dt);
    Frame();
}

void World::Redraw() {
    ForEachSystem([](FrameSystem& system) { system.Render(); });
}

void World::Frame() {
    // 2. Clocks.
    double now = _clock->Now();
    double realDt = std::max(0.0, now - _lastRealNow);
    _lastRealNow = now;
    _time.frameCount += 1;
    _time.realtimeSinceStartup = now - _realOrigin;
    // Capped after a stall: with the default limit of a third of a second, a 2 s hitch advances
    // the game by about 0.33 s, while realtimeSinceStartup takes the full 2 s.
    _time.unscaledDeltaTime =
        static_cast<float>(std::min(realDt, static_cast<double>(_time.maximumDeltaTime)));
    _time.unscaledTime += _time.unscaledDeltaTime;
    // A paused frame still runs all its phases, with a delta of 0; the unscaled clocks go on.
    _time.deltaTime = isPaused() ? 0.0f : _time.unscaledDeltaTime * _time.timeScale;
    _time.time += _time.deltaTime;

    // 3. Fixed steps.
    RunFixedPasses();

    // 4. Start.
    FlushStarts();

    // 5. Update, then routines and delayed calls.
    ForEachRunning(Component::kUpdateHook, [](Component& component) { component.Update(); });
    ResumeRoutines(WaitKind::NextFrame);
    RunInvokes();

    // 6. Service answers, then tweens (so continuations that start tweens see them advance).
    MainThreadQueue::RunPending();
    ForEachSystem([](FrameSystem& system) { system.AfterUpdate(); });

    // 7. Late update, animation, cameras.
    FlushStarts();
    ForEachRunning(Component::kLateUpdateHook, [](Component& component) { component.LateUpdate(); });
    ForEachSystem([](FrameSystem& system) { system.AfterLateUpdate(); });

    // 8. Render.
    ForEachSystem([](FrameSystem& system) { system.Render(); });

    // 9. End of frame, deferred destruction, scene activation.
    ResumeRoutines(WaitKind::EndOfFrame);
    // The sweep comes before the release of routines, so those whose owners die here are freed in
    // the same frame.
    SweepDestroyed();
    _scenes.ProcessEndOfFrame();
    ReleaseFinishedRoutines();
}

void World::RunFixedPasses() {
    if (_time.timeScale <= 0)
        return;
    const double step = _time.fixedDeltaTime;
    // Fixed time catches up with game time in whole steps. With a step of 0.02 and game time at
    // 0.05 it runs at 0.02 and 0.04 and leaves 0.01 for a later frame. The cap on the frame's
    // delta also bounds this loop, to some 16 or 17 steps at default settings.
    while (_time.fixedTime + step <= _time.time) {
        _time.fixedTime += step;
        _time.inFixedStep = true;
        FlushStarts();
        ForEachRunning(Component::kFixedUpdateHook, [](Component& component) { component.FixedUpdate(); });
        ForEachSystem([this](FrameSystem& system) { system.FixedStep(_time.fixedDeltaTime); });
        ResumeRoutines(WaitKind::FixedStep);
        _time.inFixedStep = false;
    }
}

void World::FlushStarts() {
    // Loops because a Start() may enable or create components; these queue into the emptied list
    // and are started in the same flush.
    while (!_pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStarts);
        for (const Ref<Component>& pending : batch) {
            Component* component = pending.Get();
            if (!component)
                continue;
            // Cleared even when the component turns out to be inactive, so that its next OnEnable
            // can queue it again.
            component->_startQueued = false;
            if (component->_started || !component->isActiveAndEnabled())
                continue;
            component->_started = true;
            component->Start();
        }
    }
}

void World::SetPaused(PauseReason reason, bool paused) {
    // Each reason has its own bit: regaining focus clears LostFocus and leaves a Background pause
    // standing.
    if (paused) {
        _pauseReasons |= Bit(reason);
    } else {
        _pauseReasons &= static_cast<std::uint8_t>(~Bit(reason));
    }
}

void World::NotifyFocus(bool hasFocus) {
    _application.isFocused = hasFocus;
    SetPaused(PauseReason::LostFocus, !hasFocus);
    ForEachAwake([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool paused) {
    _application.isPaused = paused;
    SetPaused(PauseReason::Background, paused);
    ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::Shutdown() {
    if (_shutDown)
        return;
    // Set first, so that a Shutdown() called from OnApplicationQuit returns at once.
    _shutDown = true;
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
    DestroyRoots(false);
    SweepDestroyed();
    ReleaseFinishedRoutines();
}

// --- objects ----------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->_slot = _objects.size();
    _objects.push_back(std::move(object));
    if (parent)
        raw->transform().SetParent(parent, false);
    return raw;
}

GameObject* World::Instantiate(const Template& factory, Transform* parent) {
    BuildScope scope(*this);
    return factory(parent);
}

GameObject* World::Instantiate(const Template& factory, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    // The pose is set while the scope is open, so Awake already sees the final position. It is a
    // world pose even when a parent is given.
    BuildScope scope(*this);
    GameObject* root = factory(parent);
    if (root)
        root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

World::BuildScope::BuildScope(World& world) : _world(world) {
    ++_world._buildDepth;
}

World::BuildScope::~BuildScope() {
    // Templates that instantiate others raise the depth further; only the outermost scope, back at
    // 0, wakes the components, once the whole tree exists.
    if (--_world._buildDepth == 0)
        _world.AwakePending();
}

void World::AwakePending() {
    while (!_pendingAwakes.empty()) {
        // An Awake may instantiate more, which fills the list again and runs its own
        // AwakePending(); the swap keeps that away from the batch being walked.
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingAwakes);
        for (const Ref<Component>& pending : batch) {
            Component* component = pending.Get();
            if (!component || component->_destroyRequested)
                continue;
            if (component->gameObject().activeInHierarchy())
                ActivateComponent(*component);
        }
    }
}

// Gives the component its slot and its place in the hook lists, then wakes it: at once, when the
// outermost build scope closes, or, if its object is inactive, when ActivateSubtree() reaches it.
// A set bit in _plainHooks keeps it out of that hook's list.
void World::RegisterComponent(Component& component) {
    component._slot = _components.size();
    _components.push_back(&component);
    for (int list = 0; list < 3; ++list) {
        if (!(component._plainHooks & (1 << list)))
            _hookSlots[list].push_back(component._slot);
    }
    if (!component.gameObject().activeInHierarchy())
        return;
    if (_buildDepth > 0) {
        _pendingAwakes.emplace_back(&component);
    } else {
        ActivateComponent(component);
    }
}

// Awake runs once in a component's life, OnEnable once per activation. The second set of
// conditions is tested after Awake because Awake may itself disable or destroy the component or
// switch its object off.
void World::ActivateComponent(Component& component) {
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
    }
    if (component._enabled && !component._enabledCalled && !component._destroyRequested &&
        component.gameObject().activeInHierarchy()) {
        component._enabledCalled = true;
        component.OnEnable();
        QueueStart(component);
    }
}

// _enabledCalled pairs each OnDisable with an earlier OnEnable. Routines are stopped in either
// case, since StartRoutine() asks only for an active object and a disabled component may have
// some.
void World::DeactivateComponent(Component& component) {
    if (component._enabledCalled) {
        component._enabledCalled = false;
        component.OnDisable();
    }
    StopAllRoutines(component);
}

void World::QueueStart(Component& component) {
    if (component._started || component._startQueued)
        return;
    component._startQueued = true;
    _pendingStarts.emplace_back(&component);
}

void World::RefreshActivation(GameObject& object, bool wasActive) {
    bool nowActive = object.activeInHierarchy();
    if (wasActive == nowActive)
        return;
    if (nowActive) {
        ActivateSubtree(object);
    } else {
        DeactivateSubtree(object);
    }
}

void World::ActivateSubtree(GameObject& object) {
    // Components may be added during the notices: walk a snapshot.
    std::vector<Component*> components;
    for (auto& component : object._components)
        components.push_back(component.get());
    for (Component* component : components) {
        if (!component->IsAlive() || component->_destroyRequested)
            continue;
        if (!component->_awoken && _buildDepth > 0) {
            _pendingAwakes.emplace_back(component);
        } else {
            ActivateComponent(*component);
        }
        if (!object.activeInHierarchy())
            return;  // a notice turned the object off again
    }
    // A copy, since notices may re-parent children. A child switched off by itself stays off, and
    // so does what lies below it.
    auto children = object.transform().children();
    for (Transform* child : children) {
        if (child->gameObject()._activeSelf)
            ActivateSubtree(child->gameObject());
    }
}

void World::DeactivateSubtree(GameObject& object) {
    std::vector<Component*> components;
    for (auto& component : object._components)
        components.push_back(component.get());
    for (Component* component : components) {
        if (component->IsAlive())
            DeactivateComponent(*component);
    }
    auto children = object.transform().children();
    for (Transform* child : children) {
        if (child->gameObject()._activeSelf)
            DeactivateSubtree(child->gameObject());
    }
}

void World::Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->_destroyRequested)
        return;
    // Only queued: Find() and ObjectCount() skip the object from now on, but it exists until the
    // next sweep. The flag also makes a second request do nothing.
    object->_destroyRequested = true;
    _destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->_destroyRequested)
        return;
    // The component stops at once; OnDestroy and removal wait for the end of the frame.
    DeactivateComponent(*component);
    component->_destroyRequested = true;
    _componentDestroyQueue.emplace_back(component);
}

void World::Destroy(GameObject* object, float delay) {
    if (!object)
        return;
    if (delay <= 0) {
        Destroy(object);
        return;
    }
    // Due in game time, so a pause or a time scale of 0 postpones it. RunInvokes() later turns it
    // into an ordinary Destroy().
    _timedDestroys.push_back({Ref<GameObject>(object), _time.time + delay});
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    if (object->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    object->_persistent = true;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object && !object->_destroyRequested && object->activeInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

std::size_t World::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(_objects.begin(), _objects.end(), [](const auto& object) {
        return object && !object->_destroyRequested;
    }));
}

// Sends OnDisable and then OnDestroy; a component that never woke gets neither. Its entry is set
// to null rather than erased, so the slots held by the hook lists stay right until
// CompactComponents().
void World::DestroyComponentNow(Component& component) {
    DeactivateComponent(component);
    component._destroyRequested = true;
    if (component._awoken)
        component.OnDestroy();
    CancelInvoke(component, nullptr);
    _components[component._slot] = nullptr;
    _componentsRemoved = true;
}

void World::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive())
        return;
    object._destroyRequested = true;
    // Disable notices run top-down over the whole subtree before any OnDestroy.
    if (object.activeInHierarchy())
        DeactivateSubtree(object);
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> pending{&object};
    // Depth first with an explicit stack; children are pushed in reverse so that they come off in
    // order. A root with children A and B, where A has a child C, gives root, A, C, B.
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        subtree.push_back(node);
        auto& children = node->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(&(*it)->gameObject());
    }
    for (GameObject* node : subtree) {
        node->_destroyRequested = true;
        // Refs, because an OnDestroy may remove a component further along; the slot test below
        // skips one that has already been taken out.
        std::vector<Ref<Component>> components;
        for (auto& owned : node->_components)
            components.emplace_back(owned.get());
        for (const Ref<Component>& pending : components) {
            Component* component = pending.Get();
            if (component && _components[component->_slot] == component)
                DestroyComponentNow(*component);
        }
    }
    if (Transform* parent = object.transform().parent())
        parent->RemoveChild(&object.transform());
    object.transform()._parent = nullptr;
    object.transform().Moved();
    object.RefreshActiveInHierarchy();
    // Children die with their root; release them deepest first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* node = *it;
        node->transform()._children.clear();
        std::size_t slot = node->_slot;
        // Frees the object but leaves a null entry, so the slots of the others stay right;
        // SweepDestroyed() closes the gaps.
        _objects[slot].reset();
        _objectsRemoved = true;
    }
}

void World::SweepDestroyed() {
    // An OnDestroy may queue further destruction, so this repeats until both queues stay empty.
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_componentDestroyQueue);
        for (const Ref<Component>& pending : components) {
            Component* component = pending.Get();
            if (!component || _components[component->_slot] != component)
                continue;
            // No OnDisable here: Destroy(Component*) already deactivated the component when it
            // queued it.
            if (component->_awoken)
                component->OnDestroy();
            CancelInvoke(*component, nullptr);
            _components[component->_slot] = nullptr;
            _componentsRemoved = true;
            component->gameObject().Detach(*component);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (const Ref<GameObject>& pending : objects) {
            if (GameObject* object = pending.Get())
                DestroyImmediate(*object);
        }
    }
    if (_componentsRemoved || _hookListsStale)
        CompactComponents();
    if (_objectsRemoved) {
        _objectsRemoved = false;
        std::erase_if(_objects, [](const auto& object) { return !object; });
        // Slots are indexes and follow the erase: with slot 1 freed, the object in slot 2 moves to
        // 1.
        for (std::size_t index = 0; index < _objects.size(); ++index)
            _objects[index]->_slot = index;
    }
}

void World::CompactComponents() {
    _componentsRemoved = false;
    _hookListsStale = false;
    // Slots shift from here on, so this must not run inside a pass over the hook lists. Refilling
    // them by walking _components keeps the hooks in registration order.
    std::erase(_components, nullptr);
    for (auto& slots : _hookSlots)
        slots.clear();
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Component* component = _components[index];
        component->_slot = index;
        for (int list = 0; list < 3; ++list) {
            if (!(component->_plainHooks & (1 << list)))
                _hookSlots[list].push_back(index);
        }
    }
    std::erase_if(_pendingStarts, [](const Ref<Component>& component) { return !component; });
}

void World::DestroyAllForSceneLoad() {
    ForEachSystem([](FrameSystem& system) { system.OnSceneUnload(); });
    DestroyRoots(true);
    SweepDestroyed();
}

void World::DestroyRoots(bool keepPersistent) {
    // The roots are taken first: OnDisable and OnDestroy may create objects (which
    // moves the object list) or re-parent them. What they create stays for the caller.
    std::vector<Ref<GameObject>> roots;
    for (auto& object : _objects) {
        if (object && !object->transform().parent() && !(keepPersistent && object->_persistent)) {
            roots.emplace_back(object.get());
        }
    }
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* object = root.Get())
            DestroyImmediate(*object);
    }
}

// --- systems ----------------------------------------------------------------------

void World::AddSystem(std::unique_ptr<FrameSystem> system, std::type_index type) {
    FrameSystem* raw = system.get();
    // upper_bound puts a system after those of equal order, so ties run in the order they were
    // added.
    auto position = std::upper_bound(_systems.begin(), _systems.end(), raw->Order(),
                                     [](int order, const auto& other) { return order < other->Order(); });
    _systems.insert(position, std::move(system));
    _systemIndex[type] = raw;
}

// --- routines ---------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine)
        return {};
    if (!owner.gameObject().activeInHierarchy() || owner._destroyRequested) {
        Log::Warning("Coroutine couldn't be started because the the game object '" + owner.gameObject().name +
                     "' is inactive!");
        return {};
    }
    // Held by pointer so that the entry keeps its address when _routines grows; _routineIndex and
    // Resume() refer to it directly.
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = _nextRoutineId++;
    entry->handle = routine.Release();
    entry->owner = &owner;
    entry->ownerLife = owner.Life();
    entry->handle.promise().owner = &owner;
    RoutineEntry& started = *entry;
    _routineIndex[started.id] = &started;
    _routines.push_back(std::move(entry));
    RoutineHandle handle{started.id};
    // Runs the routine up to its first wait before returning, so the caller may get the handle of
    // a routine that has already finished.
    Resume(started);
    return handle;
}

void World::Resume(RoutineEntry& entry) {
    // Marks the routine as executing, so that a nested poll does not resume it again and
    // ReleaseFinishedRoutines() does not destroy it from within.
    entry.running = true;
    entry.handle.promise().wait = WaitKind::None;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done()) {
        entry.finished = true;
        // An exception that ended the routine goes on to whoever resumed it. It is first taken out
        // of the promise, and finished is already set, so the entry can be released like any
        // other.
        if (auto error = entry.handle.promise().error) {
            entry.handle.promise().error = nullptr;
            std::rethrow_exception(error);
        }
    }
}

void World::StopRoutine(RoutineHandle handle) {
    auto it = _routineIndex.find(handle.id);
    // Only flagged, as a routine may stop itself while it is executing. Ids no longer in the
    // index, such as those of released routines, are ignored.
    if (it != _routineIndex.end())
        it->second->stopped = true;
}

void World::StopAllRoutines(const Component& owner) {
    for (auto& entry : _routines) {
        if (entry->owner == &owner)
            entry->stopped = true;
    }
}

bool World::IsRunning(RoutineHandle handle) const {
    auto it = _routineIndex.find(handle.id);
    return it != _routineIndex.end() && !it->second->stopped && !it->second->finished &&
           it->second->ownerLife->alive;
}

std::size_t World::RunningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](const auto& entry) {
        return !entry->stopped && !entry->finished && entry->ownerLife->alive;
    }));
}

bool World::WaitIsOver(RoutineEntry& entry, WaitKind phase, std::uint64_t pollSerial) {
    auto& promise = entry.handle.promise();
    // pollSerial is _waitSerial as it stood when the poll began; a wait with a serial at or above
    // that is left for a later poll.
    if (promise.serial >= pollSerial)
        return false;
    const bool laterFrame = _time.frameCount > promise.frame;
    switch (promise.wait) {
        case WaitKind::FixedStep:
        case WaitKind::EndOfFrame:
            // These two ask for no later frame: a routine that waits for EndOfFrame during Update
            // can resume in the same frame.
            return phase == promise.wait;
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && laterFrame;
        case WaitKind::GameSeconds:
            return phase == WaitKind::NextFrame && laterFrame && _time.time >= promise.deadline;
        case WaitKind::RealSeconds:
            if (phase != WaitKind::NextFrame || !laterFrame)
                return false;
            // The count starts at the first poll in a later frame, not at the wait itself: 1 s
            // first polled at 5.0 ends at 6.0.
            if (!promise.deadlineSet) {
                promise.deadline = _time.realtimeSinceStartup + promise.seconds;
                promise.deadlineSet = true;
            }
            return _time.realtimeSinceStartup >= promise.deadline;
        case WaitKind::Condition:
            return phase == WaitKind::NextFrame && laterFrame && promise.condition && promise.condition();
        case WaitKind::Routine:
            // Asks for no later frame, so an awaited routine that ended earlier in this poll can
            // free its waiter in the same one.
            return phase == WaitKind::NextFrame && !IsRunning(promise.awaited);
        case WaitKind::None:
            return false;
    }
    return false;
}

void World::ResumeRoutines(WaitKind phase) {
    const std::uint64_t pollSerial = _waitSerial;
    ++_resumeDepth;
    // Routines started during the poll have already run to their first wait and are not visited.
    // The depth counter keeps ReleaseFinishedRoutines() from erasing entries while indexes into
    // the list are in use.
    const std::size_t count = _routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineEntry* entry = _routines[index].get();
        if (entry->stopped || entry->finished || entry->running || !entry->ownerLife->alive)
            continue;
        if (!WaitIsOver(*entry, phase, pollSerial))
            continue;
        Resume(*entry);
    }
    --_resumeDepth;
}

void World::ReleaseFinishedRoutines() {
    if (_resumeDepth > 0)
        return;
    std::erase_if(_routines, [this](const std::unique_ptr<RoutineEntry>& entry) {
        bool over = entry->finished || entry->stopped || !entry->ownerLife->alive;
        if (!over || entry->running)
            return false;
        _routineIndex.erase(entry->id);
        entry->handle.destroy();
        return true;
    });
}

// --- delayed calls --------------------------------------------------------------

void World::Invoke(Component& owner, std::string name, float delay, float repeatRate,
                   std::function<void()> fn) {
    if (!fn)
        return;
    InvokeEntry entry{&owner,     owner.Life(), std::move(name), _time.time + std::max(0.0f, delay),
                      repeatRate, std::move(fn)};
    // Even with a delay of 0 the first call waits for a later frame; RunInvokes() checks that
    // against this number.
    entry.registeredFrame = _time.frameCount;
    _invokes.push_back(std::move(entry));
}

void World::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& entry : _invokes) {
        // Flagged rather than erased, because a call made by RunInvokes() may cancel entries while
        // the list is being walked. A null name cancels all of the owner's.
        if (entry.owner == &owner && (!name || entry.name == *name))
            entry.cancelled = true;
    }
}

bool World::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const InvokeEntry& entry) {
        return entry.owner == &owner && entry.name == name && !entry.cancelled && entry.life->alive;
    });
}

void World::RunInvokes() {
    const std::size_t count = _invokes.size();
    for (std::size_t index = 0; index < count; ++index) {
        InvokeEntry& entry = _invokes[index];
        if (entry.cancelled || !entry.life->alive) {
            entry.cancelled = true;
            continue;
        }
        if (entry.registeredFrame >= _time.frameCount || _time.time < entry.due)
            continue;
        if (entry.repeatRate > 0) {
            // Counts from the due time, not from now, so the rhythm does not drift. An entry fires
            // at most once per frame: due 1.0, rate 0.1 and time 1.35 give one call and a new due
            // time of 1.1, and later frames catch up on the rest.
            entry.due += entry.repeatRate;
        } else {
            // Done before the call, so inside it this entry no longer counts for IsInvoking().
            entry.cancelled = true;
        }
        auto fn = entry.fn;  // the call may add invokes and move the list
        fn();
    }
    std::erase_if(_invokes, [](const InvokeEntry& entry) { return entry.cancelled; });

    // Due objects are collected first and destroyed after the erase. Destroy() only queues them,
    // so they go in the next sweep.
    std::vector<GameObject*> due;
    std::erase_if(_timedDestroys, [&](const TimedDestroy& pending) {
        if (!pending.object)
            return true;
        if (_time.time < pending.due)
            return false;
        due.push_back(pending.object.Get());
        return true;
    });
    for (GameObject* object : due)
        Destroy(object);
}

// --- static facades ---------------------------------------------------------------

GameObject* Instantiate(const Template& factory, Transform* parent) {
    // This and the functions below act on the current World and need one to exist.
    return World::Current().Instantiate(factory, parent);
}
void Destroy(GameObject* object) {
    World::Current().Destroy(object);
}
void Destroy(Component* component) {
    World::Current().Destroy(component);
}
void Destroy(GameObject* object, float delay) {
    World::Current().Destroy(object, delay);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

}  // namespace engine
