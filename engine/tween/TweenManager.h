#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

class Object;
class World;

// Options of a value tween that its settings do not cover.
struct ValueTweenOptions {
    bool snapping = false;        // every written component is rounded, halves to even
    bool shortestAngles = false;  // Euler angles (Vec3): each axis turns the shorter way, at most 180 degrees
};

// Owns and advances every tween of a world (World::System<TweenManager>()).
// - Normal tweens advance after Update, routines and delayed calls (AfterUpdate), by the frame's game time;
//   real-time ones (ignoreTimeScale) by the difference of realtimeSinceStartup since the last frame,
//   uncapped. Late tweens advance after LateUpdate the same way; Fixed ones in every fixed step, by the step.
// - A tween whose time does not advance is not touched: a game-time tween made while the time scale is 0
//   does not even start.
// - Kills made while tweens are being advanced take effect at once (the tween is not advanced again) but
//   their OnKill fires at the end of that advance; outside it, OnKill fires at once.
// - Tweens created during an advance start advancing from the next one.
// Defaults of a new tween: ease OutQuad (sequences Linear), one loop, auto-kill, Normal update on game time,
// playing.
//
// Any value reachable through a getter and a setter tweens with To. The interface's shortcuts are one line
// each over it, e.g. the fade of a canvas group (target = the group, so kills by target find it and the tween
// stops when the group is destroyed):
//   TweenHandle Fade(CanvasGroup& group, float end, float duration) {
//       return group.world().System<TweenManager>().To(&group, [&group] { return group.alpha; },
//                                                      [&group](float alpha) { group.alpha = alpha; },
//                                                      end, duration);
//   }
// The getter and setter are only ever called while the target is alive, so capturing it by reference is safe.
class TweenManager final : public FrameSystem {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    int Order() const override { return SystemOrder::Tweens; }
    void FixedStep(float fixedDeltaTime) override;
    void AfterUpdate() override;
    void AfterLateUpdate() override;

    // --- creation ------------------------------------------------------------
    // Tweens the value behind getter/setter (float, int, Vec2, Vec3 or Vec4, taken from the getter's return
    // type) from its value at start-up to `end` over `duration` seconds. `target` may be null (no target).
    // int values are rounded, halves to even.
    template <typename Getter, typename Setter,
              typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    TweenHandle To(const Object* target, Getter getter, Setter setter, std::type_identity_t<T> end,
                   float duration, ValueTweenOptions options = {}) {
        static_assert(TweenValue<T>, "a tween animates a float, int, Vec2, Vec3 or Vec4 value");
        return MakeValueTween<T>(target, std::function<T()>(std::move(getter)),
                                 std::function<void(T)>(std::move(setter)), end, duration, options)
            .first;
    }
    // A value of its own from `from` to `to`, handed to onUpdate on every update (ease OutQuad).
    // These and DelayedCall have no target and outlive scene loads: when the callback uses its owner, give
    // the tween the owner as target (SetTarget) so that it is dropped, uncalled, once the owner is destroyed.
    TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    TweenHandle Int(int from, int to, float duration, std::function<void(int)> onUpdate);
    // Calls `callback` once after `delay` seconds, by real time unless !ignoreTimeScale.
    TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // An empty sequence to build.
    TweenSequence Sequence();

    // --- by target or id -----------------------------------------------------
    // Kills every tween (not nested in a sequence) whose live target or whose id is `targetOrId`; with
    // `complete` each first jumps to its end. Returns how many were found.
    int Kill(const Object* targetOrId, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(int id, bool complete = false);
    int KillAll(bool complete = false);
    // Completes the same set (see TweenRef::Complete). Returns how many were completed.
    int Complete(const Object* targetOrId, bool withCallbacks = false);
    int Complete(std::string_view id, bool withCallbacks = false);
    int Complete(int id, bool withCallbacks = false);
    // Whether such a tween is alive (and, with playingOnly, playing).
    bool IsTweening(const Object* targetOrId, bool playingOnly = false) const;
    // Live tweens, sequences counting as one.
    int ActiveCount() const;

    // Advances every tween of `type`: game-time ones by deltaTime, real-time ones by realDeltaTime. The frame
    // hooks call this; tools and tests may call it directly.
    void Update(UpdateType type, float deltaTime, float realDeltaTime);

private:
    friend class TweenRef;  // its controls act through the manager

    using CorePtr = std::shared_ptr<detail::TweenCore>;

    template <TweenValue T>
    std::pair<TweenHandle, detail::ValueTweener<T>*> MakeValueTween(const Object* target,
                                                                    std::function<T()> getter,
                                                                    std::function<void(T)> setter, T end,
                                                                    float duration,
                                                                    ValueTweenOptions options);

    void Add(CorePtr core);
    void Advance(detail::TweenCore& tween, float deltaTime);
    void KillTween(detail::TweenCore& tween);
    void LoseTween(detail::TweenCore& tween);
    bool CompleteTween(detail::TweenCore& tween, bool withCallbacks);
    void RestartTween(detail::TweenCore& tween, bool includeDelay);
    void PlayTween(detail::TweenCore& tween);
    void Despawn(detail::TweenCore& tween);
    void DistributeIncoming();
    void FlushPendingKills();
    float RealFrameDelta();
    // Every live top-level tween matching `match`, gathered first because acting on one may change the rest.
    std::vector<CorePtr> Matching(const std::function<bool(const detail::TweenCore&)>& match) const;
    int KillMatching(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    int CompleteMatching(const std::function<bool(const detail::TweenCore&)>& match, bool withCallbacks);

    World& _world;
    std::vector<CorePtr> _lists[3];  // by UpdateType
    std::vector<CorePtr> _incoming;  // created since the last advance
    std::vector<CorePtr> _pendingKills;
    bool _updating = false;
    double _lastRealNow = 0;  // realtimeSinceStartup at the last frame's advance
    std::int64_t _realDeltaFrame = -1;
    float _realDelta = 0;
};

}  // namespace engine
