#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Object;
class TweenHandle;
class TweenSequence;

namespace detail {
class TweenCore;
}

// A weak reference to a tween (a value tween or a sequence). Safe to keep after the tween has died: every
// call on a dead, killed or empty reference does nothing and every query answers as for a dead tween.
// A tween nested in a sequence is driven by that sequence: its playing controls log a warning and do
// nothing. Main thread only.
class TweenRef {
public:
    TweenRef() = default;

    // Alive and not killed.
    bool IsActive() const;
    // Active, not paused, not yet complete (a nested tween never plays on its own).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, delay excluded; the current loop only unless includeLoops.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity for an endless one); a sequence's grows while it is built.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    void Pause() const;
    // Resumes a paused tween (OnPlay fires if it had started).
    void Play() const;
    // Back to the start (start values applied at once, the delay waited again unless !includeDelay), then
    // plays. Works on a complete tween only if auto-kill was turned off.
    void Restart(bool includeDelay = true) const;
    // Kills the tween; with `complete` it first jumps to its end (OnComplete fires; an endless loop is killed
    // where it is). OnKill fires at the end of the tween update in progress, or at once outside one.
    void Kill(bool complete = false) const;
    // Jumps to the end: the end value is applied, OnUpdate and OnComplete fire (with `withCallbacks` a
    // sequence's inner callbacks too), then an auto-kill tween is killed. False for an endless loop, a
    // complete or a dead tween.
    bool Complete(bool withCallbacks = false) const;

protected:
    explicit TweenRef(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    // The tween if it is alive and active.
    std::shared_ptr<detail::TweenCore> Lock() const;
    // As Lock, but null (with a warning) for a tween nested in a sequence.
    std::shared_ptr<detail::TweenCore> LockControllable(const char* operation) const;

    std::weak_ptr<detail::TweenCore> _core;

    friend class TweenSequence;  // nests the tween another reference points to
};

// The fluent settings of a tween; each returns the same handle so that settings chain. Timing settings
// (delay, loops, relative, update type) apply only before the tween's first update and outside a sequence;
// later they log a warning and do nothing. Ease and callbacks can change at any time.
template <typename Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    // Ease::Unset plays as OutQuad. See EaseValue for overshootOrAmplitude and period.
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    // The curve is read at (elapsed / duration) x the time of its last key. A curve without keys is
    // refused with a warning.
    Self SetEase(const AnimationCurve& curve) const;
    // Seconds to wait before starting (start values are read when it ends); on a sequence, an interval
    // put in front of everything.
    Self SetDelay(float seconds) const;
    // loops: -1 forever, 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Where in the frame the tween advances; ignoreTimeScale: by real time, also while the game is paused.
    Self SetUpdate(UpdateType type, bool ignoreTimeScale = false) const;
    Self SetUpdate(bool ignoreTimeScale) const;
    // The end value is an offset from the start value (value tweens only).
    Self SetRelative(bool relative = true) const;
    // Off: the tween stays after completing, so it can be restarted; kill it when done.
    Self SetAutoKill(bool autoKill = true) const;
    // Ids that TweenManager::Kill / Complete find the tween by.
    Self SetId(int id) const;
    Self SetId(std::string id) const;
    Self SetId(const Object* id) const;
    // The object the tween animates: kills and completes by target find it, and once the object is
    // destroyed the tween is killed at its next update without touching it and without callbacks.
    Self SetTarget(const Object* target) const;

    // Callback order within one update: OnStart (first time, after the delay), OnPlay, the value is
    // applied, OnUpdate, OnStepComplete (once per loop done), OnComplete. OnPlay also fires when a paused
    // tween resumes and when a restarted tween's delay ends. OnKill fires when the tween is killed
    // (completion included), not when its target was lost.
    Self OnStart(std::function<void()> callback) const;
    Self OnPlay(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnStepComplete(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;
    Self OnKill(std::function<void()> callback) const;

private:
    Self Me() const { return static_cast<const Self&>(*this); }
    // The tween if its timing can still be set, else null (with a warning naming `setting`).
    std::shared_ptr<detail::TweenCore> LockTiming(const char* setting) const;
};

// A handle on any tween. Made by TweenManager (or the Tween free functions); empty when default-made.
class TweenHandle final : public TweenSettings<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

extern template class TweenSettings<TweenHandle>;

}  // namespace engine
