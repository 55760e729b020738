/*
 * Holds the playback logic shared by plain tweens and sequences. GoTo is the centre: it starts the
 * tween if needed, updates position, loop count and flags, lets the subclass's Apply write the
 * result, then fires callbacks. Callbacks may kill or move the tween, so GoTo checks after each
 * one whether it may go on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::detail {

TweenCore::TweenCore(TweenManager& owner, bool sequence)
    : manager(owner), isSequence(sequence), ease(sequence ? Ease::Linear : Ease::OutQuad) {}

TweenCore::~TweenCore() = default;

// The shared life record can be read after the object is gone, unlike the raw pointer. A null
// object clears it, and TargetLost is then false.
void TweenCore::SetTarget(const Object* object) {
    target = object;
    targetLife = object ? object->Life() : nullptr;
}

TweenCallbacks& TweenCore::Callbacks() {
    if (!callbacks)
        callbacks = std::make_unique<TweenCallbacks>();
    return *callbacks;
}

void TweenCore::Fire(std::function<void()> TweenCallbacks::*slot) {
    if (!callbacks)
        return;
    std::function<void()>& stored = (*callbacks).*slot;
    if (!stored)
        return;
    // Run a moved-out copy: the callback may set a new one in its place (or recurse into this tween).
    std::function<void()> running;
    running.swap(stored);
    running();
    if (!stored)
        stored.swap(running);
}

float TweenCore::EaseAt(float time, float span) const {
    // A zero, negative or NaN span counts as finished, which also avoids dividing by zero.
    if (!(span > 0))
        return 1;
    // Time is scaled to the curve's own length: 0.5 s of a 2 s span on a curve ending at 4
    // evaluates it at 1.
    if (curve)
        return curve->Evaluate(time / span * curve->EndTime());
    return EaseValue(ease, time, span, overshoot, period);
}

float TweenCore::Elapsed(bool includeLoops) const {
    if (!includeLoops)
        return position;
    // At position == duration the current loop is already counted. With duration 2, completedLoops
    // 1 and position 2, the result is 2, not 4; at position 0.5 it is 2.5.
    const int loopsDone = position >= duration ? completedLoops - 1 : completedLoops;
    return static_cast<float>(std::max(0, loopsDone)) * duration + position;
}

Outcome TweenCore::GoTo(float toPosition, int toCompletedLoops, GotoMode mode) {
    if (TargetLost())
        return Outcome::TargetLost;
    if (!startupDone) {
        if (!Startup())
            return Outcome::Finished;
        startupDone = true;
    }
    // A callback that kills the tween clears active, and an outside jump changes the serial;
    // either way this call must stop, as its remaining state is out of date.
    const std::uint32_t serial = jumps;
    auto interrupted = [&] { return !active || serial != jumps; };
    if (!playedOnce && mode == GotoMode::Update) {
        // Set before firing, so a callback that re-enters GoTo does not fire onStart again.
        playedOnce = true;
        Fire(&TweenCallbacks::onStart);
        if (interrupted())
            return Outcome::Running;
        Fire(&TweenCallbacks::onPlay);
        if (interrupted())
            return Outcome::Running;
    }

    const float prevPosition = position;
    const int prevLoops = completedLoops;
    const bool wasRewound = position <= 0 && prevLoops <= 0;
    const bool wasComplete = complete;
    completedLoops = toCompletedLoops;
    if (loops != -1)
        complete = completedLoops >= loops;
    int newSteps = 0;
    if (mode == GotoMode::Update) {
        if (backwards) {
            // Going backwards, a step is each loop boundary crossed, plus one on arriving at the
            // very start. Going from 2 completed loops to 1 gives one step.
            newSteps = completedLoops < prevLoops ? prevLoops - completedLoops
                                                  : (toPosition <= 0 && !wasRewound ? 1 : 0);
            // Leaving the completed state only re-enters the last loop, so that boundary is not a
            // step. A count of -1 simply runs no callbacks below.
            if (wasComplete)
                --newSteps;
        } else {
            newSteps = std::max(0, completedLoops - prevLoops);
        }
    }
    // The end of a loop is kept as "position = duration" rather than 0 of the next one.
    position = toPosition;
    if (position > duration) {
        position = duration;
    } else if (position <= 0) {
        // Position 0 after a finished loop becomes duration, so the end value is applied; only an
        // unplayed tween rests at 0.
        position = (completedLoops > 0 || complete) ? duration : 0;
    }
    if (playing)
        playing = backwards ? !(completedLoops == 0 && position <= 0) : !complete;
    const bool useInverse = loops > 1 && loopType == LoopType::Yoyo &&
                            (position < duration ? completedLoops % 2 != 0 : completedLoops % 2 == 0);

    if (Apply(prevPosition, prevLoops, useInverse, mode) == Outcome::TargetLost)
        return Outcome::TargetLost;
    if (interrupted())
        return Outcome::Running;
    Fire(&TweenCallbacks::onUpdate);
    if (interrupted())
        return Outcome::Running;
    for (int step = 0; step < newSteps; ++step) {
        Fire(&TweenCallbacks::onStepComplete);
        if (interrupted())
            return Outcome::Running;
    }
    if (complete && !wasComplete) {
        Fire(&TweenCallbacks::onComplete);
        if (interrupted())
            return Outcome::Running;
    }
    // Finished only asks for the kill. With autoKill off, a complete tween stays available, for
    // example for a restart.
    return autoKill && complete ? Outcome::Finished : Outcome::Running;
}

}  // namespace engine::detail
