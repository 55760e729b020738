/*
 * Lets code without a World reference create, kill, complete and query tweens through the current
 * world. Each call looks up the manager through Manager() and forwards its arguments, or returns
 * an empty result when there is none, so callers can chain on the returned handle without checking
 * first.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::Tween {

// The world is looked up on every call and not cached, so calls follow a change of current world.
// Use the pointer at once rather than storing it.
TweenManager* Manager() {
    World* world = World::CurrentOrNull();
    if (!world) {
        Log::Error("Tweens need a current world; none exists.");
        return nullptr;
    }
    return &world->System<TweenManager>();
}

// The callback is moved only when a manager exists; otherwise it is dropped with the parameter and
// never runs.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenManager* manager = Manager();
    return manager ? manager->Float(from, to, duration, std::move(onUpdate)) : TweenHandle();
}

TweenHandle Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    TweenManager* manager = Manager();
    return manager ? manager->Int(from, to, duration, std::move(onUpdate)) : TweenHandle();
}

TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager* manager = Manager();
    return manager ? manager->DelayedCall(delay, std::move(callback), ignoreTimeScale) : TweenHandle();
}

TweenSequence Sequence() {
    TweenManager* manager = Manager();
    return manager ? manager->Sequence() : TweenSequence();
}

int Kill(const Object* targetOrId, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->Kill(targetOrId, complete) : 0;
}

int Kill(std::string_view id, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->Kill(id, complete) : 0;
}

// A literal 0 selects this overload, since int is an exact match while a null Object pointer needs
// a conversion.
int Kill(int id, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->Kill(id, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillAll(complete) : 0;
}

int Complete(const Object* targetOrId, bool withCallbacks) {
    TweenManager* manager = Manager();
    return manager ? manager->Complete(targetOrId, withCallbacks) : 0;
}

int Complete(std::string_view id, bool withCallbacks) {
    TweenManager* manager = Manager();
    return manager ? manager->Complete(id, withCallbacks) : 0;
}

int Complete(int id, bool withCallbacks) {
    TweenManager* manager = Manager();
    return manager ? manager->Complete(id, withCallbacks) : 0;
}

// Without a manager the test short-circuits to false, the same answer as for nothing tweening.
bool IsTweening(const Object* targetOrId, bool playingOnly) {
    TweenManager* manager = Manager();
    return manager && manager->IsTweening(targetOrId, playingOnly);
}

}  // namespace engine::Tween
