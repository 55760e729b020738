/*
 * Implements the handles through which callers control, configure and build tweens. A handle holds
 * only a weak reference, so each method first locks it and quietly does nothing, or returns a
 * neutral value, when the tween is gone. Three levels of access exist: Lock for anything live,
 * LockControllable for playback of tweens outside a sequence, and LockTiming for settings that
 * close once the tween has updated or been nested. Setters return the handle for chaining even
 * when the setting was ignored, and sequence methods reach the SequenceCore through BuildSequence.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

using detail::TweenCallbacks;
using detail::TweenCore;

// --- TweenRef ----------------------------------------------------------------------------

std::shared_ptr<TweenCore> TweenRef::Lock() const {
    // An unexpired pointer is not enough, because a killed tween can still be owned elsewhere;
    // active must be true too. The shared_ptr returned keeps the tween in memory while the caller
    // works on it, even if a callback kills it.
    std::shared_ptr<TweenCore> core = _core.lock();
    return core && core->active ? core : nullptr;
}

// A nested tween is positioned by its parent, so controlling it alone is refused with a warning.
// The operation is a verb completing that message, such as "pause". A dead tween gives null
// without a warning.
std::shared_ptr<TweenCore> TweenRef::LockControllable(const char* operation) const {
    std::shared_ptr<TweenCore> core = Lock();
    if (core && core->sequenced) {
        Log::Warning(std::string("A tween inside a sequence plays with it; ") + operation +
                     " the sequence instead.");
        return nullptr;
    }
    return core;
}

bool TweenRef::IsActive() const {
    return Lock() != nullptr;
}

bool TweenRef::IsPlaying() const {
    const auto core = Lock();
    // A complete tween kept alive with auto-kill off does not count as playing, whatever its
    // playing flag says.
    return core && core->playing && !core->complete;
}

bool TweenRef::IsComplete() const {
    const auto core = Lock();
    return core && core->complete;
}

float TweenRef::Elapsed(bool includeLoops) const {
    const auto core = Lock();
    return core ? core->Elapsed(includeLoops) : 0.0f;
}

float TweenRef::Duration(bool includeLoops) const {
    const auto core = Lock();
    if (!core)
        return 0;
    if (!includeLoops)
        return core->duration;
    // An endless tween has no finite total, and multiplying by -1 would give a negative one.
    // Otherwise 3 loops of 2 seconds give 6; the delay is not included.
    if (core->loops == -1)
        return std::numeric_limits<float>::infinity();
    return core->duration * static_cast<float>(core->loops);
}

int TweenRef::CompletedLoops() const {
    const auto core = Lock();
    return core ? core->completedLoops : 0;
}

void TweenRef::Pause() const {
    if (const auto core = LockControllable("pause"))
        core->playing = false;
}

void TweenRef::Play() const {
    if (const auto core = LockControllable("play"))
        core->manager.PlayTween(*core);
}

void TweenRef::Restart(bool includeDelay) const {
    if (const auto core = LockControllable("restart"))
        core->manager.RestartTween(*core, includeDelay);
}

void TweenRef::Kill(bool complete) const {
    const auto core = LockControllable("kill");
    if (!core)
        return;
    // Completion must come first, since it needs a tween that is still live. The local core keeps
    // the object in memory across both calls, even if completing it already led to its kill.
    if (complete)
        core->manager.CompleteTween(*core, false);
    core->manager.KillTween(*core);
}

bool TweenRef::Complete(bool withCallbacks) const {
    const auto core = LockControllable("complete");
    // False also covers a dead tween and one nested in a sequence.
    return core && core->manager.CompleteTween(*core, withCallbacks);
}

// --- TweenSettings -----------------------------------------------------------------------

template <typename Self>
std::shared_ptr<TweenCore> TweenSettings<Self>::LockTiming(const char* setting) const {
    std::shared_ptr<TweenCore> core = Lock();
    // Settings such as delay and loops shape the timeline, which a parent sequence or an earlier
    // update already relies on. Changing them later would make the stored position and loop count
    // mean something else.
    if (core && core->creationLocked) {
        Log::Warning(std::string("A tween's ") + setting +
                     " can only be set before it first updates and outside a sequence; ignored.");
        return nullptr;
    }
    return core;
}

template <typename Self>
Self TweenSettings<Self>::SetEase(Ease ease) const {
    if (const auto core = Lock()) {
        core->ease = ease;
        // EaseAt prefers a curve over the ease, so an old curve must go or the new ease would have
        // no effect. Overshoot and period keep their earlier values in this overload.
        core->curve.reset();
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    if (const auto core = Lock()) {
        core->ease = ease;
        core->overshoot = overshootOrAmplitude;
        core->curve.reset();
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetEase(Ease ease, float amplitude, float period) const {
    if (const auto core = Lock()) {
        core->ease = ease;
        // Amplitude and overshoot share one field, and EaseValue receives it for either use.
        core->overshoot = amplitude;
        core->period = period;
        core->curve.reset();
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetEase(const AnimationCurve& curve) const {
    const auto core = Lock();
    if (!core)
        return Me();
    if (curve.length() == 0) {
        // It would hold the value at 0 for ever; keep the ease the tween has.
        Log::Warning("A tween's ease curve has no keys; ignored.");
        return Me();
    }
    // The tween owns a copy, so the caller may change or destroy its curve afterwards.
    core->curve = std::make_unique<AnimationCurve>(curve);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetDelay(float seconds) const {
    const auto core = LockTiming("delay");
    if (!core)
        return Me();
    // Negative values and NaN both fail the comparison and become 0.
    const float delay = seconds > 0 ? seconds : 0.0f;
    // A sequence takes its delay as an interval at the front of its timeline, where it counts
    // toward the duration. A plain tween keeps it apart, and Elapsed leaves it out.
    if (core->isSequence) {
        static_cast<detail::SequenceCore&>(*core).PrependInterval(delay);
    } else {
        core->delay = delay;
        core->elapsedDelay = 0;
        // A zero delay is marked complete at once, so there is nothing to wait for.
        core->delayComplete = delay <= 0;
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetLoops(int loops, LoopType type) const {
    if (const auto core = LockTiming("loops")) {
        // Zero becomes one loop, and values below -1 become -1 (endless), so -5 means forever.
        // GoTo and Duration rely on -1 being the only negative count.
        core->loops = loops == 0 ? 1 : std::max(-1, loops);
        core->loopType = type;
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetUpdate(UpdateType type, bool ignoreTimeScale) const {
    if (const auto core = LockTiming("update type")) {
        core->updateType = type;
        core->ignoreTimeScale = ignoreTimeScale;
    }
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetUpdate(bool ignoreTimeScale) const {
    if (const auto core = LockTiming("update type"))
        core->ignoreTimeScale = ignoreTimeScale;
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetRelative(bool relative) const {
    if (const auto core = LockTiming("relative mode"))
        core->relative = relative;
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetAutoKill(bool autoKill) const {
    // Ignored without a warning inside a sequence, unlike the timing settings. Outside one it can
    // be changed at any time while the tween lives.
    if (const auto core = Lock(); core && !core->sequenced)
        core->autoKill = autoKill;
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetId(int id) const {
    // The id is a single variant, so an int, string or object id replaces whichever kind was set
    // before.
    if (const auto core = Lock())
        core->id = id;
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetId(std::string id) const {
    if (const auto core = Lock())
        core->id = std::move(id);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetId(const Object* id) const {
    if (const auto core = Lock())
        core->id = id;
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::SetTarget(const Object* target) const {
    // Changes whose destruction stops the tween, not what its getter and setter touch. The new
    // target must therefore not outlive the objects those use.
    if (const auto core = Lock())
        core->SetTarget(target);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnStart(std::function<void()> callback) const {
    // Each event has one slot, so a later call replaces the earlier callback instead of adding to
    // it. The callback storage is created on the first such call.
    if (const auto core = Lock())
        core->Callbacks().onStart = std::move(callback);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnPlay(std::function<void()> callback) const {
    if (const auto core = Lock())
        core->Callbacks().onPlay = std::move(callback);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnUpdate(std::function<void()> callback) const {
    // May be called from inside the update callback itself: Fire empties the slot before running
    // it and keeps a replacement it finds there afterwards.
    if (const auto core = Lock())
        core->Callbacks().onUpdate = std::move(callback);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnStepComplete(std::function<void()> callback) const {
    if (const auto core = Lock())
        core->Callbacks().onStepComplete = std::move(callback);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnComplete(std::function<void()> callback) const {
    if (const auto core = Lock())
        core->Callbacks().onComplete = std::move(callback);
    return Me();
}

template <typename Self>
Self TweenSettings<Self>::OnKill(std::function<void()> callback) const {
    // Not run when the tween ends because its target is gone.
    if (const auto core = Lock())
        core->Callbacks().onKill = std::move(callback);
    return Me();
}

// The member templates are defined in this source file, so both handle types must be instantiated
// here or other sources would fail to link. A new handle type needs its own line.
template class TweenSettings<TweenHandle>;
template class TweenSettings<TweenSequence>;

// --- TweenSequence -----------------------------------------------------------------------

namespace {

// Runs build only for a live sequence; a null core or a plain tween is skipped. The isSequence
// check is what makes the static_cast valid.
template <typename Build>
void BuildSequence(const std::shared_ptr<TweenCore>& core, Build&& build) {
    if (core && core->isSequence)
        build(static_cast<detail::SequenceCore&>(*core));
}

}  // namespace

TweenSequence TweenSequence::Append(const TweenRef& tween) const {
    // A dead tween locks to null and is passed on as such, leaving the refusal and its warning to
    // SequenceCore::Insert. The handle is returned either way, so chaining goes on after a
    // refusal.
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) { sequence.Append(tween.Lock()); });
    return *this;
}

TweenSequence TweenSequence::Join(const TweenRef& tween) const {
    // Starts from the sequence's _lastInsertTime, where Append starts from its duration.
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) { sequence.Join(tween.Lock()); });
    return *this;
}

TweenSequence TweenSequence::Insert(float atPosition, const TweenRef& tween) const {
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) { sequence.Insert(atPosition, tween.Lock()); });
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) { sequence.AppendInterval(seconds); });
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) const {
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) { sequence.PrependInterval(seconds); });
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) {
        // The current duration is the end of the timeline, so after appending undelayed tweens of
        // 1 and 2 seconds the callback sits at 3. Tweens appended later do not move it.
        sequence.InsertCallback(sequence.duration, std::move(callback));
    });
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    BuildSequence(Lock(), [&](detail::SequenceCore& sequence) {
        sequence.InsertCallback(atPosition, std::move(callback));
    });
    return *this;
}

}  // namespace engine
