#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// One entry of a sequence's timeline: a nested tween over [start, end], or a callback at start (== end).
struct SequenceItem {
    float start = 0;
    float end = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
};

// A tween that plays other tweens and callbacks on one timeline. Its duration is the end of its last item
// (or interval); its own ease (Linear by default) remaps the whole timeline. Building is refused once it
// has been updated or put into another sequence.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenManager& manager);

    // Puts `tween` at `atPosition` seconds (plus the tween's own delay). False (with a warning) when the
    // tween cannot be nested: dead, already nested, already started, or this sequence itself.
    bool Insert(float atPosition, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(_lastInsertTime, tween); }
    void InsertCallback(float atPosition, std::function<void()> callback);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    bool CanBuild() const;

    const std::vector<SequenceItem>& items() const { return _items; }

private:
    bool Startup() override;
    Outcome Apply(float prevPosition, int prevCompletedLoops, bool useInversePosition,
                  GotoMode mode) override;

    // Moves the playhead from `from` to `to` (timeline seconds), placing every nested tween on the way and,
    // when playing, firing the callbacks it passes (and the one at `from` when `includeFrom`).
    Outcome Play(float from, float to, GotoMode mode, bool includeFrom);
    // The pass (loop index) and the seconds into it of a place on the timeline.
    std::pair<int, float> PassOf(float loopPosition, int loopsDone) const;
    // The timeline seconds of a place in a pass, with the ease and the yoyo direction applied.
    float Timeline(int pass, float passPosition) const;
    bool IncludesPassStart(int pass, float passPosition) const;

    std::vector<SequenceItem> _items;
    float _lastInsertTime = 0;
};

}  // namespace engine::detail
