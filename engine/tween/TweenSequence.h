#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle on a sequence: tweens and callbacks placed on one timeline, played as one tween. The sequence
// can be built until its first update (and not once it is nested in another sequence); a tween put into
// it must not have started, and belongs to it from then on (its delay becomes part of its place, its
// endless loops become very many, it never auto-kills).
class TweenSequence final : public TweenSettings<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::weak_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}

    // At the end of the timeline so far.
    TweenSequence Append(const TweenRef& tween) const;
    // At the start of the tween (or interval) added last.
    TweenSequence Join(const TweenRef& tween) const;
    TweenSequence Insert(float atPosition, const TweenRef& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    // Moves everything so far later by `seconds`.
    TweenSequence PrependInterval(float seconds) const;
    // Fires when the playhead reaches the callback's place: again on every restarted loop and on the way
    // back of a yoyo loop, never when the sequence jumps (Complete without callbacks, Restart).
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence InsertCallback(float atPosition, std::function<void()> callback) const;

    operator TweenHandle() const { return TweenHandle(_core); }
};

extern template class TweenSettings<TweenSequence>;

}  // namespace engine
