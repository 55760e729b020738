#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenManager;

namespace detail {

class SequenceCore;

// How a tween is moved to a new place on its timeline.
enum class GotoMode {
    Update,  // playing: start, play and step-complete callbacks fire, sequence callbacks fire
    Jump,    // completing or rewinding: only update and complete callbacks fire
};

// What a move on the timeline left the tween to be.
enum class Outcome {
    Running,     // still there (or already killed by one of its callbacks)
    Finished,    // complete with auto-kill on: the manager kills it
    TargetLost,  // its target (or a nested tween's target) is gone: killed without any callback
};

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onPlay;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

using TweenId = std::variant<std::monostate, int, std::string, const Object*>;

// The state every tween shares: settings, timing and callbacks. Owned through shared_ptr by the manager's
// lists, or by the sequence it was put into; handles keep weak_ptrs. Main thread only.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(TweenManager& manager, bool isSequence);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Places the tween at `toPosition` (seconds into the loop) after `toCompletedLoops` loops and applies it,
    // firing callbacks by `mode` in the documented order. Starts the tween first if it has not started.
    Outcome GoTo(float toPosition, int toCompletedLoops, GotoMode mode);
    // Eased progress 0..1 of `time` seconds into `span` with this tween's ease or curve.
    float EaseAt(float time, float span) const;
    // Seconds played (loops included or only the current loop), delay excluded.
    float Elapsed(bool includeLoops) const;
    bool TargetLost() const { return targetLife && !targetLife->alive; }
    void SetTarget(const Object* object);
    TweenCallbacks& Callbacks();
    // Runs one callback; the callback may replace itself or kill the tween meanwhile.
    void Fire(std::function<void()> TweenCallbacks::*slot);

    TweenManager& manager;
    const bool isSequence;

    // --- settings -------------------------------------------------------------
    Ease ease;
    std::unique_ptr<AnimationCurve> curve;  // used instead of `ease` when set
    float overshoot = DefaultEaseOvershoot;
    float period = 0;
    float duration = 0;  // one loop, seconds
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    const Object* target = nullptr;
    std::shared_ptr<ObjectLife> targetLife;
    TweenId id;
    std::unique_ptr<TweenCallbacks> callbacks;

    // --- state ----------------------------------------------------------------
    bool active = true;      // false once killed; handles then do nothing
    bool despawned = false;  // the kill has been carried out (OnKill fired)
    bool quiet = false;      // killed because a target is gone: no OnKill
    bool playing = true;
    bool startupDone = false;
    bool playedOnce = false;
    bool delayComplete = true;
    bool creationLocked = false;  // updated once or put into a sequence: timing settings are closed
    bool complete = false;
    bool backwards = false;  // moved backwards by a sequence's yoyo
    bool sequenced = false;
    SequenceCore* parent = nullptr;
    float elapsedDelay = 0;
    float position = 0;  // 0 .. duration within the current loop
    int completedLoops = 0;
    // Bumped by every outside jump (complete, restart), so that an update whose callback made one stops.
    std::uint32_t jumps = 0;

protected:
    // Reads start values; false when there is nothing to play (the tween is killed).
    virtual bool Startup() = 0;
    // Applies the new place on the timeline (position and completedLoops are already set).
    virtual Outcome Apply(float prevPosition, int prevCompletedLoops, bool useInversePosition,
                          GotoMode mode) = 0;
};

}  // namespace detail
}  // namespace engine
