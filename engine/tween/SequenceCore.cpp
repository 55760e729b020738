/*
 * Plays nested tweens and callbacks along one timeline. Insert, InsertCallback and the interval
 * methods fill the item list and stretch the duration until creation is locked; Startup then sorts
 * the items by start. Apply turns a move between two positions and loop counts into stretches of
 * the timeline, and Play walks the items that each stretch touches, placing tweens through
 * PlaceNested and firing callbacks. A callback or nested tween may deactivate or move this
 * sequence, so Apply and Play compare active and jumps with what they saw at the start and stop
 * when either changed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Passes of a loop beyond this many in one move are jumped over silently; replaying them would only repeat
// the same callbacks (a very short looping sequence hit by a long frame, or a nested endless loop).
constexpr int MaxPlayedPasses = 64;

// Puts a nested tween at `at` seconds into its own timeline (loops included).
Outcome PlaceNested(TweenCore& child, float at, bool backwards, GotoMode mode) {
    child.backwards = backwards;
    int toLoops = 0;
    float toPosition = 0;
    // Without a length there is nothing to divide by: forwards all loops count as done, backwards
    // none.
    if (!(child.duration > 0)) {
        toLoops = backwards ? 0 : child.loops;
    } else {
        const double cycles = std::floor(static_cast<double>(at) / child.duration);
        // Compared as double before the cast to int, so a huge count cannot overflow. For a 2
        // second tween with 3 loops, 5 seconds means 2 loops done and 1 second into the third, and
        // 6 seconds means finished.
        if (cycles >= child.loops) {
            toLoops = child.loops;
            toPosition = child.duration;
        } else {
            toLoops = static_cast<int>(cycles);
            toPosition = std::fmod(at, child.duration);
            if (toPosition >= child.duration)
                toPosition = 0;
        }
    }
    return child.GoTo(toPosition, toLoops, mode);
}

}  // namespace

SequenceCore::SequenceCore(TweenManager& owner) : TweenCore(owner, true) {}

bool SequenceCore::CanBuild() const {
    if (!active)
        return false;
    if (creationLocked) {
        Log::Warning(
            "A tween sequence cannot be changed once it has started or was put into another sequence.");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(float atPosition, const std::shared_ptr<TweenCore>& tween) {
    if (!CanBuild())
        return false;
    // All refusals are decided before the tween is touched, so a refused tween keeps its settings
    // and can still play on its own.
    const char* refusal = nullptr;
    if (!tween || !tween->active) {
        refusal = "A tween that is no longer active cannot be put into a sequence.";
    } else if (tween.get() == this) {
        refusal = "A tween sequence cannot be put into itself.";
    } else if (tween->sequenced) {
        refusal = "A tween can be put into one sequence only.";
    } else if (tween->creationLocked) {
        refusal = "A tween that has already started cannot be put into a sequence.";
    }
    if (refusal) {
        Log::Warning(refusal);
        return false;
    }
    // The tween's own delay moves into its start and is cleared below, or it would count twice.
    // Inserted at 1 with a delay of 0.5, it starts at 1.5.
    const float start = std::max(0.0f, atPosition) + tween->delay;
    _lastInsertTime = start;
    tween->sequenced = true;
    tween->creationLocked = true;
    tween->parent = this;
    // The sequence drives its tweens: they neither wait, play on their own nor die when they end.
    if (tween->loops == -1)
        tween->loops = std::numeric_limits<int>::max();
    tween->autoKill = false;
    tween->delay = 0;
    tween->elapsedDelay = 0;
    tween->delayComplete = true;
    tween->playing = false;
    // An endless tween now has the largest int as its loop count, so the span is computed in
    // double and capped before it becomes a float.
    const double span = static_cast<double>(tween->duration) * tween->loops;
    const float end = static_cast<float>(std::min<double>(std::numeric_limits<float>::max(), start + span));
    duration = std::max(duration, end);
    _items.push_back(SequenceItem{start, end, tween, {}});
    return true;
}

void SequenceCore::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!CanBuild())
        return;
    const float at = std::max(0.0f, atPosition);
    // A callback is an item of zero length without a tween, which is how Play tells the two apart.
    _items.push_back(SequenceItem{at, at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceCore::AppendInterval(float seconds) {
    if (!CanBuild())
        return;
    // An interval adds no item, only length. After 3 seconds of content, appending 2 puts the last
    // insert time at 3 and the duration at 5.
    _lastInsertTime = duration;
    duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (!CanBuild() || !(seconds > 0))
        return;
    // Everything already placed shifts together, so the distances between items stay the same.
    for (SequenceItem& item : _items) {
        item.start += seconds;
        item.end += seconds;
    }
    _lastInsertTime += seconds;
    duration += seconds;
}

bool SequenceCore::Startup() {
    if (_items.empty() && !callbacks)
        return false;  // nothing would ever happen
    // Stable, so items with the same start play in the order they were inserted. Play relies on
    // this order and walks it in reverse when going backwards.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    return true;
}

std::pair<int, float> SequenceCore::PassOf(float loopPosition, int loopsDone) const {
    // The end of a loop belongs to the pass that just ended, not to the next one. With a duration
    // of 2, position 2 and one loop done is pass 0 at 2, while position 0 and one loop done is
    // pass 1 at 0.
    if (loopPosition >= duration && loopsDone > 0)
        return {loopsDone - 1, duration};
    return {loopsDone, loopPosition};
}

float SequenceCore::Timeline(int pass, float passPosition) const {
    const bool linear = ease == Ease::Linear && !curve;
    const float eased = linear ? passPosition : duration * EaseAt(passPosition, duration);
    // Odd yoyo passes run from the end to the start: with a duration of 2 and no easing, 0.5 into
    // pass 1 is 1.5 on the timeline.
    return loopType == LoopType::Yoyo && pass % 2 != 0 ? duration - eased : eased;
}

bool SequenceCore::IncludesPassStart(int pass, float passPosition) const {
    // A yoyo turn was reached by the pass before; a restarted pass reaches its start anew.
    return passPosition <= 0 && (pass == 0 || loopType != LoopType::Yoyo);
}

Outcome SequenceCore::Apply(float prevPosition, int prevCompletedLoops, bool, GotoMode mode) {
    const auto [passA, positionA] = PassOf(prevPosition, prevCompletedLoops);
    const auto [passB, positionB] = PassOf(position, completedLoops);
    const float from = Timeline(passA, positionA);
    const float to = Timeline(passB, positionB);
    // A jump goes straight to its target even across loops, since no callbacks are due on the way.
    if (mode == GotoMode::Jump || passA == passB) {
        return Play(from, to, mode, mode == GotoMode::Update && IncludesPassStart(passA, positionA));
    }

    const std::uint32_t serial = jumps;
    auto stopped = [&](Outcome outcome) {
        return outcome == Outcome::TargetLost || !active || serial != jumps;
    };
    float head = from;
    // Plays one pass from its start to `end`, first jumping silently to that start (a restart rewinds).
    auto playPass = [&](int pass, float start, float end) {
        // A restarted pass begins at 0 while the head stands at the end, so the nested tweens are
        // rewound first. A yoyo pass begins where the last one ended and needs no jump.
        if (head != start) {
            const Outcome rewound = Play(head, start, GotoMode::Jump, false);
            if (stopped(rewound))
                return rewound;
        }
        head = end;
        return Play(start, end, mode, IncludesPassStart(pass, 0));
    };

    if (passB > passA) {
        // The rest of the old pass is played out first, so callbacks near its end are not lost.
        head = Timeline(passA, duration);
        Outcome outcome = Play(from, head, mode, IncludesPassStart(passA, positionA));
        if (stopped(outcome))
            return outcome;
        // From pass 0 to pass 100 the loop starts at 36: 64 whole passes and then the last one up
        // to its target.
        for (int pass = std::max(passA + 1, passB - MaxPlayedPasses); pass <= passB; ++pass) {
            outcome = playPass(pass, Timeline(pass, 0), pass < passB ? Timeline(pass, duration) : to);
            if (stopped(outcome))
                return outcome;
        }
        return Outcome::Running;
    }
    // Backwards across loops: a parent sequence's yoyo plays this one in reverse.
    head = Timeline(passA, 0);
    Outcome outcome = Play(from, head, mode, false);
    if (stopped(outcome))
        return outcome;
    for (int pass = std::min(passA - 1, passB + MaxPlayedPasses); pass >= passB; --pass) {
        outcome = playPass(pass, Timeline(pass, duration), pass > passB ? Timeline(pass, 0) : to);
        if (stopped(outcome))
            return outcome;
    }
    return Outcome::Running;
}

Outcome SequenceCore::Play(float from, float to, GotoMode mode, bool includeFrom) {
    const std::uint32_t serial = jumps;
    const bool playing = mode == GotoMode::Update;
    const std::size_t count = _items.size();
    for (std::size_t step = 0; step < count; ++step) {
        // Running is returned even when the sequence was stopped; Apply notices that with its own
        // check.
        if (!active || serial != jumps)
            return Outcome::Running;
        const bool forward = to >= from;
        SequenceItem& item = _items[forward ? step : count - 1 - step];
        // Items that only touch the stretch at an edge are kept, so a tween ending exactly there
        // still receives its final position.
        if (forward ? (item.start > to || item.end < from) : (item.end < to || item.start > from))
            continue;
        if (!item.tween) {
            // The starting point is excluded and the target included, so a callback at 1 fires on
            // the move from 0 to 1 and not again from 1 to 2. includeFrom makes up for this at the
            // start of a pass, where no earlier move has reached the callback.
            const bool passed = forward ? item.start > from : item.start < from;
            if (playing && item.callback && (passed || (includeFrom && item.start == from)))
                item.callback();
            continue;
        }
        if (!forward && !item.tween->startupDone)
            continue;  // never reached: nothing to take back
        // The offset may lie past the tween's end, and PlaceNested then finishes it. A move from 0
        // to 5 places a tween spanning 1 to 3 at 4, so one long frame cannot leave it half done.
        const Outcome outcome = PlaceNested(*item.tween, std::max(0.0f, to - item.start), !forward, mode);
        if (outcome == Outcome::TargetLost)
            return outcome;
    }
    return Outcome::Running;
}

}  // namespace engine::detail
