#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

class Object;

// The current world's tweens (World::Current()), for code that has no world at hand. Each forwards to the
// TweenManager of that world; without a current world it logs an error and returns an empty handle or 0.
// The transform shortcuts (Tween::Move, Tween::Scale ...) are in TransformTweens.h.
namespace Tween {

// The current world's manager, or null (with an error) when there is no current world.
TweenManager* Manager();

template <typename Getter, typename Setter, typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
TweenHandle To(const Object* target, Getter getter, Setter setter, std::type_identity_t<T> end,
               float duration, ValueTweenOptions options = {}) {
    TweenManager* manager = Manager();
    return manager ? manager->To(target, std::move(getter), std::move(setter), end, duration, options)
                   : TweenHandle();
}
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
TweenHandle Int(int from, int to, float duration, std::function<void(int)> onUpdate);
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
TweenSequence Sequence();

int Kill(const Object* targetOrId, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object* targetOrId, bool withCallbacks = false);
int Complete(std::string_view id, bool withCallbacks = false);
int Complete(int id, bool withCallbacks = false);
bool IsTweening(const Object* targetOrId, bool playingOnly = false);

}  // namespace Tween
}  // namespace engine
