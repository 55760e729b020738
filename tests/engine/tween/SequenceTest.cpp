/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and then drives them as
 * a single tween. Each Frames step advances 0.25 s, so the expected values can be worked out from
 * the number of steps. Callbacks made with Note add their text to the journal, which shows both
 * what fired and in which order. A sequence must be built before its first update, and from then
 * on the tweens inside it no longer run on their own.
 */
#include <gtest/gtest.h>

#include "TweenTestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

class Sequences : public TweenTestWorld {
protected:
    // A linear tween of `slot` from its value at start-up to `end`.
    TweenHandle Linear(float& slot, float end, float duration) {
        // The target is null, so no object's lifetime ends the tween. The slot is captured by
        // reference and must outlive it.
        return tweens
            .To(
                nullptr, [&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(Sequences, PlacementOfTweensIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    TweenSequence sequence = tweens.Sequence()
                                 .Append(Linear(a, 1, 1))                  // 0 .. 1
                                 .Join(Linear(b, 1, 0.5f))                 // 0 .. 0.5
                                 .AppendInterval(0.5f)                     // 1 .. 1.5
                                 .Append(Linear(c, 1, 1).SetDelay(0.25f))  // 1.75 .. 2.75
                                 .Join(Linear(d, 1, 0.25f))                // joins c's start, 1.75 .. 2
                                 .InsertCallback(0.75f, Note("at 0.75"))
                                 .AppendCallback(Note("at end"))
                                 .OnComplete(Note("complete"));
    // 1 + 0.5 + 0.25 + 1 = 2.75. The delay counts towards the length, while joined tweens and the
    // inserted callback do not move the end.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.75f);
    Frames(2);
    EXPECT_EQ(std::make_tuple(a, b, c, d), std::make_tuple(0.5f, 1.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(journal, Journal{"at 0.75"});
    // The timeline stands exactly where c and d begin, so both still hold their start value.
    Frames(4);  // 1.75
    EXPECT_EQ(std::make_tuple(a, c, d), std::make_tuple(1.0f, 0.0f, 0.0f));
    Frames(1);  // 2.0
    EXPECT_EQ(std::make_tuple(c, d), std::make_tuple(0.25f, 1.0f));
    // This lands exactly on 2.75. The callback at the end fires before the sequence's own
    // completion, after which the sequence is killed automatically.
    Frames(3);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(journal, (Journal{"at 0.75", "at end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, NestedTweensReadTheirStartWhenReached) {
    // The prepended interval shifts what is already there: the tweens now run from 0.5 to 1.5 and
    // from 1.5 to 2.5. The first starts from 4, giving 4 + 6 * 0.5 = 7 halfway; the second starts
    // from the 10 the first one reached.
    tweens.Sequence().Append(Linear(value, 10, 1)).Append(Linear(value, 0, 1)).PrependInterval(0.5f);
    value = 4;  // before the sequence reaches the first tween
    Frames(4);  // 1.0: halfway through the first
    EXPECT_FLOAT_EQ(value, 7);
    Frames(4);  // 2.0: halfway back from 10
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Sequences, SequenceEaseRemapsTheWholeTimeline) {
    tweens.Sequence().Append(Linear(value, 1, 1)).SetEase(Ease::InQuad);
    Frames(2);
    // Halfway in time, InQuad puts the sequence at 0.5 * 0.5 = 0.25 of its timeline, and the
    // linear tween inside follows that position.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackAndCallbacksFireEachWay) {
    TweenHandle inner =
        Linear(value, 1, 1).OnStepComplete(Note("inner step")).OnComplete(Note("inner complete"));
    tweens.Sequence()
        .Append(inner)
        .InsertCallback(0.5f, Note("half"))
        .AppendCallback(Note("turn"))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Frames(2);
    EXPECT_EQ(journal, Journal{"half"});
    Frames(2);
    EXPECT_EQ(value, 1);
    // At the turn the inner tween reports first, then the callback placed at the end, then the
    // sequence's own step.
    EXPECT_EQ(journal, (Journal{"half", "inner step", "inner complete", "turn", "step"}));
    journal.clear();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(journal.empty());  // the turn was not passed again
    // Back at the start after 2 s. "half" is passed a second time and the inner tween reports
    // another step, but not another completion.
    Frames(3);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(journal, (Journal{"half", "inner step", "step", "complete"}));
}

TEST_F(Sequences, EndlessRestartLoopInFixedSteps) {
    // A platform that moves out, rests, comes back and rests, forever, in step with the physics.
    Transform& platform = world.CreateGameObject("platform")->transform();
    platform.SetPosition({1, 0, 0});
    TweenSequence loop = tweens.Sequence()
                             .Append(Tween::Move(platform, {1, 0, 2}, 0.1f).SetEase(Ease::Linear))
                             .AppendInterval(0.04f)
                             .Append(Tween::Move(platform, {1, 0, 0}, 0.1f).SetEase(Ease::Linear))
                             .AppendInterval(0.04f)
                             .SetLoops(-1, LoopType::Restart)
                             .SetUpdate(UpdateType::Fixed);
    // A fixed step is 0.02 s, so one loop of 0.1 + 0.04 + 0.1 + 0.04 = 0.28 s takes 14 steps.
    world.StepFrame(0.1);  // five fixed steps
    EXPECT_NEAR(platform.position().z, 2, 1e-4f);
    // 0.04 s of rest leaves 0.06 of the 0.1 s return, so z = 2 * (1 - 0.6) = 0.8.
    world.StepFrame(0.1);  // resting, then 0.06 s of the way back
    EXPECT_NEAR(platform.position().z, 0.8f, 1e-4f);
    // The total of 0.31 s holds 15 whole steps, or 0.30 s. That is 0.02 s past the loop's end, so
    // z = 2 * 0.2 = 0.4.
    world.StepFrame(0.11);  // back, rested, and 0.02 s into the second loop (15 steps in all)
    EXPECT_NEAR(platform.position().z, 0.4f, 1e-4f);
    EXPECT_EQ(loop.CompletedLoops(), 1);
    // With a time scale of 0 no fixed steps run, so the platform stays put although the frame
    // advances.
    world.time().timeScale = 0;
    world.StepFrame(0.1);
    EXPECT_NEAR(platform.position().z, 0.4f, 1e-4f);
}

TEST_F(Sequences, NestedSequences) {
    float a = 0, b = 0;
    TweenSequence inner = tweens.Sequence().Append(Linear(a, 1, 0.5f)).AppendCallback(Note("inner done"));
    // On the outer timeline the inner sequence takes 0.25 to 0.75 and b takes 0.75 to 1.25. At 0.5
    // a is therefore halfway.
    tweens.Sequence()
        .AppendInterval(0.25f)
        .Append(inner)
        .Append(Linear(b, 1, 0.5f))
        .OnComplete(Note("outer done"));
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(1);
    EXPECT_EQ(journal, Journal{"inner done"});
    Frames(2);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ(journal, (Journal{"inner done", "outer done"}));
}

TEST_F(Sequences, CompleteJumpsWithoutInnerCallbacksUnlessAsked) {
    float a = 0;
    TweenSequence quiet = tweens.Sequence().Append(Linear(a, 1, 1)).AppendCallback(Note("inner"));
    // The jump still writes the end values; only the callbacks inside the sequence are skipped.
    // Passing true, as below, fires them as well.
    EXPECT_TRUE(quiet.Complete());
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(journal.empty());
    tweens.Sequence().AppendCallback(Note("inner")).Append(Linear(a, 3, 1)).Complete(true);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(journal, Journal{"inner"});
}

TEST_F(Sequences, BuildingRulesAndNestedControls) {
    float a = 0;
    TweenHandle started = Linear(a, 1, 1);
    // One update is enough to make the first tween count as playing, while the one made next has
    // not been updated and can still be nested.
    Frames(1);
    TweenHandle fresh = Linear(a, 1, 1);
    TweenSequence sequence = tweens.Sequence();
    sequence.Append(started);  // refused: already playing on its own
    sequence.Append(fresh);
    sequence.Append(fresh);     // refused: already in it
    sequence.Append(sequence);  // refused: itself
    // Only one of the four appends took effect, so the length is that of a single tween.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    fresh.Kill();  // refused: the sequence drives it
    fresh.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(fresh.IsPlaying());
    Frames(1);
    sequence.AppendInterval(5);  // refused: it has started
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    // Killing the sequence kills what it holds.
    fresh.OnKill(Note("nested kill"));
    sequence.OnKill(Note("sequence kill")).Kill();
    // The sequence reports its own kill before those of the tweens it holds.
    EXPECT_EQ(journal, (Journal{"sequence kill", "nested kill"}));
    EXPECT_FALSE(fresh.IsActive());
}

// Losing the target of one nested tween ends all of them, including the one on a plain float.
// Neither OnComplete nor OnKill fires.
TEST_F(Sequences, ALostNestedTargetStopsTheWholeSequenceQuietly) {
    class Marker : public Component {};
    Marker* marker = world.CreateGameObject("marker")->AddComponent<Marker>();
    int writes = 0;
    TweenHandle nested = tweens.To(
        marker, [] { return 0.0f; }, [&writes](float) { ++writes; }, 1.0f, 1.0f);
    float other = 0;
    TweenSequence sequence = tweens.Sequence()
                                 .Append(Linear(other, 1, 2))
                                 .Join(nested)
                                 .OnComplete(Note("complete"))
                                 .OnKill(Note("kill"));
    Frames(1);
    world.Destroy(&marker->gameObject());
    Frames(2);
    // One write comes from the frame before Destroy and one from the frame at whose end the object
    // goes. The next frame finds the target gone and writes nothing.
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Sequences, ACallbackOnlySequenceAndAZeroDelayCall) {
    // A timeline of zero length still waits for the next update, as does a call with no delay.
    // Both then fire and end within that one frame, in the order they were made.
    tweens.Sequence().AppendCallback(Note("now"));
    tweens.DelayedCall(0, Note("delayed"));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"now", "delayed"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
