/*
 * Carries tweens from creation to release. A new tween waits in _incoming until the next Update
 * sorts it into the list of its update type, and that pass advances the playing ones and compacts
 * the list. Advance turns elapsed time into a position and a loop count for the tween's GoTo,
 * whose outcome keeps, kills or silently drops the tween. Kills from callers and from Advance meet
 * in KillTween, which reads the shared _updating flag: during a pass the tween goes to
 * _pendingKills, otherwise it is despawned at once.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

using detail::GotoMode;
using detail::Outcome;
using detail::TweenCore;

namespace {

float SanitizedDuration(float seconds) {
    // The comparison is false for NaN as well as for negative values, so both become a zero
    // duration, which Advance handles without dividing by it.
    return seconds > 0 ? seconds : 0.0f;
}

bool HasId(const TweenCore& tween, const detail::TweenId& id) {
    // An id still holding the variant's first alternative matches no key. Variant equality
    // compares the held type before the value, so the int 5 and the string "5" are different ids.
    return tween.id.index() != 0 && tween.id == id;
}

bool HasTargetOrId(const TweenCore& tween, const Object* targetOrId) {
    // A null argument finds nothing; it does not select the tweens made without a target.
    if (!targetOrId)
        return false;
    // An address can be reused once its object is destroyed, so an equal pointer counts only while
    // the target is not lost.
    if (tween.target == targetOrId && !tween.TargetLost())
        return true;
    const auto* id = std::get_if<const Object*>(&tween.id);
    return id && *id == targetOrId;
}

}  // namespace

TweenManager::TweenManager(World& world) : _world(world), _lastRealNow(world.time().realtimeSinceStartup) {}

TweenManager::~TweenManager() = default;

// --- frame hooks ---------------------------------------------------------------------

void TweenManager::FixedStep(float fixedDeltaTime) {
    const float timeScale = _world.time().timeScale;
    // A fixed step is game time, so real time is the step divided by the scale: 0.02 s at scale
    // 0.5 is 0.04 s. A scale of 0 yields 0 instead of a division by zero.
    Update(UpdateType::Fixed, fixedDeltaTime, timeScale > 0 ? fixedDeltaTime / timeScale : 0.0f);
}

void TweenManager::AfterUpdate() {
    Update(UpdateType::Normal, _world.time().deltaTime, RealFrameDelta());
}

void TweenManager::AfterLateUpdate() {
    Update(UpdateType::Late, _world.time().deltaTime, RealFrameDelta());
}

// The difference is measured once per frame and cached under the frame number, because the normal
// and the late pass both ask for it. Without the cache the first call would move _lastRealNow and
// leave the late pass almost no time.
float TweenManager::RealFrameDelta() {
    const std::int64_t frame = _world.time().frameCount;
    if (frame != _realDeltaFrame) {
        const double now = _world.time().realtimeSinceStartup;
        // Subtracting as doubles before narrowing keeps a small delta exact even when the clock
        // value is large.
        _realDelta = static_cast<float>(std::max(0.0, now - _lastRealNow));
        _lastRealNow = now;
        _realDeltaFrame = frame;
    }
    return _realDelta;
}

// --- creation ------------------------------------------------------------------------

void TweenManager::Add(CorePtr core) {
    _incoming.push_back(std::move(core));
}

template <TweenValue T>
std::pair<TweenHandle, detail::ValueTweener<T>*> TweenManager::MakeValueTween(const Object* target,
                                                                              std::function<T()> getter,
                                                                              std::function<void(T)> setter,
                                                                              T end, float duration,
                                                                              ValueTweenOptions options) {
    auto core = std::make_shared<detail::ValueTweener<T>>(*this, std::move(getter), std::move(setter), end,
                                                          SanitizedDuration(duration));
    core->SetTarget(target);
    core->snapping = options.snapping;
    core->shortestAngles = options.shortestAngles;
    detail::ValueTweener<T>* raw = core.get();
    // The handle has to be made before core is moved away below. From then on the reference in
    // _incoming keeps the tween alive for both the weak handle and the raw pointer.
    TweenHandle handle{std::weak_ptr<TweenCore>(core)};
    Add(std::move(core));
    return {handle, raw};
}

// The template's body is in this source file while To calls it from the header, so each value type
// needs its instantiation here or callers fail to link.
template std::pair<TweenHandle, detail::ValueTweener<float>*> TweenManager::MakeValueTween<float>(
    const Object*, std::function<float()>, std::function<void(float)>, float, float, ValueTweenOptions);
template std::pair<TweenHandle, detail::ValueTweener<int>*> TweenManager::MakeValueTween<int>(
    const Object*, std::function<int()>, std::function<void(int)>, int, float, ValueTweenOptions);
template std::pair<TweenHandle, detail::ValueTweener<Vec2>*> TweenManager::MakeValueTween<Vec2>(
    const Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float, ValueTweenOptions);
template std::pair<TweenHandle, detail::ValueTweener<Vec3>*> TweenManager::MakeValueTween<Vec3>(
    const Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float, ValueTweenOptions);
template std::pair<TweenHandle, detail::ValueTweener<Vec4>*> TweenManager::MakeValueTween<Vec4>(
    const Object*, std::function<Vec4()>, std::function<void(Vec4)>, Vec4, float, ValueTweenOptions);

TweenHandle TweenManager::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto [handle, tween] = MakeValueTween<float>(nullptr, nullptr, std::move(onUpdate), to, duration, {});
    // These tweens have no getter to read a start value from, so the start is stored before the
    // first update can run.
    tween->from = from;
    return handle;
}

TweenHandle TweenManager::Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    auto [handle, tween] = MakeValueTween<int>(nullptr, nullptr, std::move(onUpdate), to, duration, {});
    tween->from = from;
    return handle;
}

TweenSequence TweenManager::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>(*this);
    TweenSequence sequence{std::weak_ptr<TweenCore>(core)};
    Add(std::move(core));
    return sequence;
}

TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The interval gives the empty sequence its length, and with the default single loop the step
    // callback fires once, when the wait is over.
    return Sequence()
        .AppendInterval(delay)
        .OnStepComplete(std::move(callback))
        .SetUpdate(UpdateType::Normal, ignoreTimeScale);
}

// --- advancing -------------------------------------------------------------------------

void TweenManager::DistributeIncoming() {
    if (_incoming.empty())
        return;
    for (CorePtr& core : _incoming) {
        // The update type is read only now, so a SetUpdate chained after creation still picks the
        // list. A tween killed or nested before its first pass is not moved, and the clear below
        // drops the manager's reference to it.
        if (core->active && !core->sequenced)
            _lists[static_cast<int>(core->updateType)].push_back(std::move(core));
    }
    _incoming.clear();
}

void TweenManager::Update(UpdateType type, float deltaTime, float realDeltaTime) {
    DistributeIncoming();
    std::vector<CorePtr>& list = _lists[static_cast<int>(type)];
    _updating = true;
    // One pass advances the live tweens and closes the gaps left by dead, nested and moved ones; the list
    // itself never grows meanwhile (new tweens wait in _incoming).
    std::size_t kept = 0;
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenCore& tween = *list[index];
        if (!tween.active || tween.sequenced)
            continue;
        if (tween.updateType != type) {
            // Leaves an empty slot behind, which Matching has to tolerate during the pass. The
            // next Update of any type puts the tween into its new list.
            _incoming.push_back(std::move(list[index]));
            continue;
        }
        if (tween.playing)
            Advance(tween, tween.ignoreTimeScale ? realDeltaTime : deltaTime);
        // With a dead entry at 0 and a live one at 1, the live one moves to slot 0 and the erase
        // below cuts the tail.
        if (kept != index)
            list[kept] = std::move(list[index]);
        // A tween that died in the Advance above is still kept here; the next pass over this list
        // drops it.
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    _updating = false;
    // Runs after _updating is cleared, so a kill made inside an OnKill despawns directly instead
    // of joining the queue being walked.
    FlushPendingKills();
}

void TweenManager::Advance(TweenCore& tween, float deltaTime) {
    if (tween.TargetLost()) {
        LoseTween(tween);
        return;
    }
    // Set ahead of the time check, so even an advance of zero seconds sets it.
    tween.creationLocked = true;
    // Written as a negation so that a NaN delta is rejected too.
    if (!(deltaTime > 0))
        return;
    if (!tween.delayComplete) {
        tween.elapsedDelay += deltaTime;
        if (tween.elapsedDelay <= tween.delay)
            return;
        // Time beyond the delay is played in the same update: with a delay of 1 s, 0.9 s waited
        // and a delta of 0.3 s, the tween moves on by 0.2 s. Landing exactly on the delay waits
        // for the next update.
        deltaTime = tween.elapsedDelay - tween.delay;
        tween.elapsedDelay = tween.delay;
        tween.delayComplete = true;
        // True only for a tween that has played before, so this is the OnPlay of a restart whose
        // delay has ended. The callback may kill the tween, hence the check after it.
        if (tween.playedOnce) {
            tween.Fire(&detail::TweenCallbacks::onPlay);
            if (!tween.active)
                return;
        }
    }

    float toPosition = tween.position;
    int toLoops = tween.completedLoops;
    // Without a length there is no position to compute: a finite tween finishes all its loops at
    // once, an endless one counts one loop per update. The count stops at the largest int instead
    // of overflowing.
    if (!(tween.duration > 0)) {
        toPosition = 0;
        toLoops =
            tween.loops == -1 ? std::min(toLoops, std::numeric_limits<int>::max() - 1) + 1 : tween.loops;
    } else {
        // The end of a loop is stored as "position = duration"; it is the start of the next loop.
        if (toPosition >= tween.duration && toLoops > 0)
            toPosition = 0;
        toPosition += deltaTime;
        if (toPosition >= tween.duration) {
            const double room =
                (tween.loops == -1 ? std::numeric_limits<int>::max() - 1.0 : tween.loops) - toLoops;
            // One long delta can finish several loops. With duration 2, 3 loops, 1 done and
            // position 1.5, a delta of 3 gives 4.5: two cycles fit, so all 3 loops are done and
            // the position is set to 2 below. An endless tween would continue at 0.5. Clamping to
            // the remaining room, in double, also keeps the cast to int in range.
            const double cycles = std::clamp(std::floor(static_cast<double>(toPosition) / tween.duration),
                                             0.0, std::max(0.0, room));
            toLoops += static_cast<int>(cycles);
            toPosition = std::max(0.0f, static_cast<float>(toPosition - cycles * tween.duration));
        }
        if (tween.loops != -1 && toLoops >= tween.loops)
            toPosition = tween.duration;
    }

    switch (tween.GoTo(toPosition, toLoops, GotoMode::Update)) {
        case Outcome::Finished:
            KillTween(tween);
            break;
        case Outcome::TargetLost:
            LoseTween(tween);
            break;
        case Outcome::Running:
            break;
    }
}

// --- kills and jumps -------------------------------------------------------------------

void TweenManager::KillTween(TweenCore& tween) {
    // Makes repeated kills harmless, such as a kill from a callback followed by the one for a
    // finished tween.
    if (!tween.active)
        return;
    tween.active = false;
    tween.playing = false;
    if (_updating) {
        // The queue holds a strong reference, so the tween survives until its OnKill has fired
        // even if its list lets go of it.
        _pendingKills.push_back(tween.shared_from_this());
    } else {
        Despawn(tween);
    }
}

void TweenManager::LoseTween(TweenCore& tween) {
    // Has to be set before the kill, which may despawn at once and would then fire OnKill.
    tween.quiet = true;
    KillTween(tween);
}

void TweenManager::Despawn(TweenCore& tween) {
    if (tween.despawned)
        return;
    tween.despawned = true;
    tween.active = false;
    if (!tween.quiet && tween.callbacks && tween.callbacks->onKill) {
        std::function<void()> onKill;
        // Taken out of the tween before the call, so the running function stays intact if the
        // callback replaces or clears OnKill.
        onKill.swap(tween.callbacks->onKill);
        onKill();
    }
    if (!tween.isSequence)
        return;
    for (const detail::SequenceItem& item : static_cast<detail::SequenceCore&>(tween).items()) {
        if (!item.tween)
            continue;
        // Nested tweens end with their sequence, and a sequence that lost its target silences them
        // as well. One that was already quiet stays so.
        item.tween->quiet = item.tween->quiet || tween.quiet;
        Despawn(*item.tween);
    }
}

void TweenManager::FlushPendingKills() {
    // An OnKill may kill more (at once now) or create tweens; neither touches this list.
    for (std::size_t index = 0; index < _pendingKills.size(); ++index)
        Despawn(*_pendingKills[index]);
    _pendingKills.clear();
}

bool TweenManager::CompleteTween(TweenCore& tween, bool withCallbacks) {
    // An endless tween has no end to jump to, and a nested one is moved only by its sequence.
    if (!tween.active || tween.sequenced || tween.loops == -1 || tween.complete)
        return false;
    if (tween.TargetLost()) {
        LoseTween(tween);
        return false;
    }
    ++tween.jumps;
    const Outcome outcome =
        tween.GoTo(tween.duration, tween.loops, withCallbacks ? GotoMode::Update : GotoMode::Jump);
    if (outcome == Outcome::TargetLost) {
        LoseTween(tween);
        return false;
    }
    // A tween that survives its completion must stop playing, or the next pass would advance it
    // past its end.
    tween.playing = false;
    if (outcome == Outcome::Finished)
        KillTween(tween);
    return true;
}

void TweenManager::RestartTween(TweenCore& tween, bool includeDelay) {
    if (tween.TargetLost()) {
        LoseTween(tween);
        return;
    }
    ++tween.jumps;
    const bool wasPaused = !tween.playing;
    tween.playing = false;
    tween.backwards = false;
    if (includeDelay && tween.delay > 0) {
        tween.elapsedDelay = 0;
        tween.delayComplete = false;
    }
    // A started tween still at position 0 with no loop done has nothing to rewind, so the jump is
    // skipped.
    if (tween.position > 0 || tween.completedLoops > 0 || !tween.startupDone) {
        if (tween.GoTo(0, 0, GotoMode::Jump) == Outcome::TargetLost) {
            LoseTween(tween);
            return;
        }
    }
    if (!tween.active)
        return;
    tween.playing = true;
    // When a delay is waited again, Advance fires OnPlay at its end instead. A completed tween
    // counts as paused here, since completing by a jump cleared its playing flag.
    if (wasPaused && tween.playedOnce && tween.delayComplete)
        tween.Fire(&detail::TweenCallbacks::onPlay);
}

void TweenManager::PlayTween(TweenCore& tween) {
    // A complete tween is not resumed; it takes a restart to play again.
    if (tween.playing || tween.complete)
        return;
    tween.playing = true;
    if (tween.playedOnce && tween.delayComplete)
        tween.Fire(&detail::TweenCallbacks::onPlay);
}

// --- by target or id -------------------------------------------------------------------

std::vector<TweenManager::CorePtr> TweenManager::Matching(
    const std::function<bool(const TweenCore&)>& match) const {
    // Holds strong references, so a tween found here outlives callbacks that kill it while the
    // caller works through the result.
    std::vector<CorePtr> found;
    auto collect = [&](const std::vector<CorePtr>& list) {
        for (const CorePtr& core : list) {
            // Entries moved out by an advance in progress are empty.
            if (core && core->active && !core->sequenced && match(*core))
                found.push_back(core);
        }
    };
    for (const auto& list : _lists)
        collect(list);
    // Tweens still waiting for their first pass are found too, so one can be killed right after it
    // is made.
    collect(_incoming);
    return found;
}

int TweenManager::KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete) {
    const std::vector<CorePtr> found = Matching(match);
    for (const CorePtr& core : found) {
        if (complete)
            CompleteTween(*core, false);
        // Does nothing if completing already killed the tween, but still ends an endless one or
        // one that stays after completing.
        KillTween(*core);
    }
    // Counts what was found, including a tween that an earlier one's callback killed in the
    // meantime.
    return static_cast<int>(found.size());
}

int TweenManager::CompleteMatching(const std::function<bool(const TweenCore&)>& match, bool withCallbacks) {
    int completed = 0;
    for (const CorePtr& core : Matching(match)) {
        // The active check in CompleteTween runs again for each tween, so one killed by an earlier
        // callback is not counted.
        if (CompleteTween(*core, withCallbacks))
            ++completed;
    }
    return completed;
}

int TweenManager::Kill(const Object* targetOrId, bool complete) {
    return KillMatching([targetOrId](const TweenCore& tween) { return HasTargetOrId(tween, targetOrId); },
                        complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    // The key owns its string and is built once for the whole search. Capturing it by reference is
    // fine because the search ends before this call returns.
    const detail::TweenId key{std::string(id)};
    return KillMatching([&key](const TweenCore& tween) { return HasId(tween, key); }, complete);
}

int TweenManager::Kill(int id, bool complete) {
    const detail::TweenId key{id};
    return KillMatching([&key](const TweenCore& tween) { return HasId(tween, key); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::Complete(const Object* targetOrId, bool withCallbacks) {
    return CompleteMatching([targetOrId](const TweenCore& tween) { return HasTargetOrId(tween, targetOrId); },
                            withCallbacks);
}

int TweenManager::Complete(std::string_view id, bool withCallbacks) {
    const detail::TweenId key{std::string(id)};
    return CompleteMatching([&key](const TweenCore& tween) { return HasId(tween, key); }, withCallbacks);
}

int TweenManager::Complete(int id, bool withCallbacks) {
    const detail::TweenId key{id};
    return CompleteMatching([&key](const TweenCore& tween) { return HasId(tween, key); }, withCallbacks);
}

bool TweenManager::IsTweening(const Object* targetOrId, bool playingOnly) const {
    return !Matching([&](const TweenCore& tween) {
                // The playing flag is also set while a tween waits out its delay, so a delayed
                // tween counts as playing.
                return HasTargetOrId(tween, targetOrId) && (!playingOnly || tween.playing);
            }).empty();
}

int TweenManager::ActiveCount() const {
    // Includes paused tweens, those not yet advanced and completed ones kept for a restart.
    return static_cast<int>(Matching([](const TweenCore&) { return true; }).size());
}

}  // namespace engine
