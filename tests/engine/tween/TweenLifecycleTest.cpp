/*
 * Drives tweens through World frames on a virtual clock and checks what a tween writes, which
 * callbacks it fires, and what its handle reports afterwards. The usual path is to create a tween
 * on `tweens`, chain its settings, step some frames, then compare `value` or the journal. Settings
 * are chained before the first frame because timing closes at the first update. Most steps are
 * quarter seconds, which binary floats hold exactly, so tests can expect a delay or loop to end on
 * a precise frame.
 */
#include <gtest/gtest.h>

#include "TweenTestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using TweenLifecycle = TweenTestWorld;

// OutQuad is 1 - (1 - t)^2: at t = 0.25 it gives 1 - 0.5625 = 0.4375, at t = 0.75 it gives 1 -
// 0.0625 = 0.9375. The last value is compared with EXPECT_EQ because the end must be hit without
// rounding.
TEST_F(TweenLifecycle, ValueFollowsTheEaseAndEndsExactlyAtTheEnd) {
    value = 2;
    TweenHandle tween = tweens.To(nullptr, Get(), Set(), 10.0f, 1.0f);  // default ease OutQuad
    EXPECT_EQ(value, 2);  // nothing happens before the first update
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2 + 8 * 0.4375f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2 + 8 * 0.9375f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    EXPECT_EQ(value, 10);
    // The tween kills itself by default within the frame that completes it, so the handle is
    // already dead here.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenLifecycle, StartValueIsReadWhenTheDelayEnds) {
    // Two frames use up the 0.5 s delay, so the third is the first to move the value: a quarter of
    // the way from 4 to 10, which is 5.5. Had the getter run at creation, the start would be 0 and
    // the result 2.5.
    tweens.To(nullptr, Get(), Set(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Frames(1);
    EXPECT_EQ(value, 0);
    value = 4;  // moved meanwhile: the tween starts from here
    Frames(1);  // the delay ends exactly: nothing yet
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, Journal{"start"});
    EXPECT_FLOAT_EQ(value, 4 + 6 * 0.25f);
}

TEST_F(TweenLifecycle, CallbackOrderAndKillAtTheEndOfTheUpdate) {
    tweens.To(nullptr, Get(), Set(), 1.0f, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnPlay(Note("play"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Made after the first, so advanced after it: its update comes before the first one's kill.
    tweens.Float(0, 1, 5, [this](float) { journal.push_back("other"); });
    // Frame by frame: start, play, update, other; then update, step, other; then update, other;
    // then update, step, complete, other, kill. A loop lasts two frames, so "step" falls on the
    // second and fourth, and "complete" follows the last "step".
    Frames(4);
    EXPECT_EQ(journal, (Journal{"start", "play", "update", "other", "update", "step", "other", "update",
                                "other", "update", "step", "complete", "other", "kill"}));
}

TEST_F(TweenLifecycle, ZeroDurationCompletesOnItsFirstUpdate) {
    tweens.To(nullptr, Get(), Set(), 5.0f, 0.0f).OnComplete(Note("complete"));
    // Even with no duration the setter waits for an update; creating the tween writes nothing.
    EXPECT_EQ(value, 0);
    Frames(1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(journal, Journal{"complete"});
}

TEST_F(TweenLifecycle, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
    world.time().timeScale = 0;
    float real = 0;
    TweenHandle scaled =
        tweens.To(nullptr, Get(), Set(), 1.0f, 1.0f).SetEase(Ease::Linear).OnStart(Note("start"));
    // The lone `true` selects real time, so this tween gets the full 0.25 s per frame whatever the
    // time scale is.
    tweens.Float(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_TRUE(journal.empty());  // not even started
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    world.time().timeScale = 0.5f;
    // At half scale two frames add 2 * 0.25 * 0.5 = 0.25 s of game time, while the real-time tween
    // reaches its full second.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(TweenLifecycle, RealTimeTweensFollowTheRealClockUncapped) {
    float real = 0;
    // End value and duration are equal and the ease is linear, so both tweens read directly as
    // seconds elapsed on their own clock.
    tweens.To(nullptr, Get(), Set(), 2.0f, 2.0f).SetEase(Ease::Linear);
    tweens.Float(0, 2, 2, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Normal, true);
    world.StepFrame(1.0);  // a stall: game time advances by the cap only
    EXPECT_NEAR(value, 0.33333334f, 1e-6f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenLifecycle, FixedTweensAdvanceInFixedSteps) {
    tweens.To(nullptr, Get(), Set(), 1.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    // Two steps make 0.04 s of the 0.1 s duration, hence 0.4; the remaining 0.01 s does not show
    // in the value.
    world.StepFrame(0.05);  // two fixed steps of 0.02
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    // With game time stopped no fixed step runs, so the value must stay where it was.
    world.time().timeScale = 0;
    world.StepFrame(0.05);
    EXPECT_NEAR(value, 0.4f, 1e-6f);
}

TEST_F(TweenLifecycle, LoopTypes) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;  // loop of 1 s from 0 to 1, linear
        float atEnd;             // after three loops
    };
    // Halfway through the second loop Restart is at 0.5 again, Yoyo is at 1 - 0.5 on its way back,
    // and Incremental has added a whole loop: 1 + 0.5. The third Yoyo loop runs forwards, so it
    // ends at 1.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 1}, {LoopType::Incremental, 1.5f, 3}};
    for (const Case& loop : cases) {
        SCOPED_TRACE(static_cast<int>(loop.type));
        float at = 0;
        // The setter holds a reference to this iteration's `at`, so the tween has to finish within
        // the twelve frames below, before `at` goes out of scope.
        tweens.Float(0, 1, 1, [&](float v) { at = v; }).SetEase(Ease::Linear).SetLoops(3, loop.type);
        Frames(6);
        EXPECT_FLOAT_EQ(at, loop.afterOneAndAHalf);
        Frames(6);
        EXPECT_FLOAT_EQ(at, loop.atEnd);
    }
    // Yoyo on the way back at 1.25 s; an even count ends where it began.
    float at = 0;
    tweens.Float(0, 1, 1, [&](float v) { at = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_FLOAT_EQ(at, 0.75f);
    Frames(3);
    EXPECT_EQ(at, 0);
}

TEST_F(TweenLifecycle, EndlessLoopsCannotBeCompletedButCanBeKilled) {
    TweenHandle endless =
        tweens.To(nullptr, Get(), Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnKill(Note("kill"));
    // Ten frames are 2.5 s: two whole loops and half of the third.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(endless.CompletedLoops(), 2);
    EXPECT_FALSE(endless.Complete());
    // No frame runs before the journal is checked, so OnKill must fire inside this call, not at
    // the end of an update.
    endless.Kill(true);  // killed where it is
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(journal, Journal{"kill"});
}

TEST_F(TweenLifecycle, IntegersRoundHalvesToEven) {
    std::vector<int> seen;
    // The setter is called on every update, even when the rounded number repeats, which is why 2
    // appears twice in `seen`.
    tweens.Int(0, 4, 1, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(1, 0.125);  // 0.5 -> 0
    Frames(2, 0.25);   // 1.5 -> 2, 2.5 -> 2
    Frames(1, 0.375);
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 2, 4}));
}

TEST_F(TweenLifecycle, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    tweens.To(nullptr, Get(), Set(), 2.0f, 0.5f).SetRelative();
    Frames(2);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenLifecycle, CustomCurveEase) {
    // EaseInOut here follows 3t^2 - 2t^3; a quarter second of 2 s gives t = 0.125, whose square
    // and cube are the two constants below.
    tweens.To(nullptr, Get(), Set(), 10.0f, 2.0f).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Frames(1);  // an eighth of the way along the S-curve: 0.04296875
    EXPECT_NEAR(value, 10 * (3 * 0.015625f - 2 * 0.001953125f), 1e-5f);
    // A curve read over its own time span, not 0..1.
    float other = 0;
    // The curve spans times 0 to 4, so a quarter of the tween reads it at time 1, where the line
    // from 0 to 2 stands at 0.5.
    tweens.Float(0, 1, 1, [&](float v) { other = v; }).SetEase(AnimationCurve::Linear(0, 0, 4, 2));
    Frames(1);
    EXPECT_FLOAT_EQ(other, 0.5f);
    // A curve without keys would hold the start for ever: refused, the ease stays.
    float kept = 0;
    tweens.Float(0, 1, 1, [&](float v) { kept = v; }).SetEase(Ease::Linear).SetEase(AnimationCurve());
    Frames(1);
    EXPECT_FLOAT_EQ(kept, 0.25f);
}

TEST_F(TweenLifecycle, PauseRestartAndAutoKillOff) {
    TweenHandle tween = tweens.To(nullptr, Get(), Set(), 1.0f, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetAutoKill(false)
                            .OnPlay(Note("play"));
    Frames(1);
    tween.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // The first of these frames finishes the remaining half; the second shows that a completed
    // tween stays at its end.
    Frames(2);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(tween.IsActive());  // kept after completing
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    EXPECT_EQ(value, 0);  // back at the start at once
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // OnPlay fires on the first start, on resuming after the pause and again after the restart.
    EXPECT_EQ(journal, (Journal{"play", "play", "play"}));
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifecycle, TimingSettingsCloseAtTheFirstUpdate) {
    TweenHandle tween = tweens.To(nullptr, Get(), Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tween.SetLoops(3).SetDelay(5);  // ignored, with a warning
    // With the first frame these make exactly 1 s. Had the new loops or delay been accepted, the
    // tween would still be active.
    Frames(3);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
