#include <gtest/gtest.h>

#include "TweenTestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Something with a value to tween, as a scene component.
class Dial : public Component {
public:
    float reading = 0;
};

class TweenKill : public TweenTestWorld {
protected:
    Dial& MakeDial(const char* name) { return *world.CreateGameObject(name)->AddComponent<Dial>(); }
    // A linear tween of the dial to `end` over 1 s with the dial as its target, noting its callbacks as
    // "<label>.<callback>".
    TweenHandle TweenDial(Dial& dial, float end, const std::string& label) {
        Dial* target = &dial;
        return tweens
            .To(
                target, [target] { return target->reading; }, [target](float v) { target->reading = v; }, end,
                1.0f)
            .SetEase(Ease::Linear)
            .OnStart(Note(label + ".start"))
            .OnUpdate(Note(label + ".update"))
            .OnComplete(Note(label + ".complete"))
            .OnKill(Note(label + ".kill"));
    }
};

TEST_F(TweenKill, KillByTargetStopsWhereItIsAndLeavesOthers) {
    Dial& a = MakeDial("a");
    Dial& b = MakeDial("b");
    TweenDial(a, 10, "a");
    TweenDial(a, 20, "a2").SetDelay(3);
    TweenDial(b, 10, "b");
    Frames(2);
    journal.clear();
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.Kill(&a), 2);
    EXPECT_EQ(journal,
              (Journal{"a.kill", "a2.kill"}));  // no completion; outside an update OnKill fires at once
    EXPECT_FLOAT_EQ(a.reading, 5);
    EXPECT_FALSE(tweens.IsTweening(&a));
    Frames(2);
    EXPECT_FLOAT_EQ(a.reading, 5);
    EXPECT_FLOAT_EQ(b.reading, 10);
    EXPECT_EQ(tweens.Kill(&a), 0);
}

TEST_F(TweenKill, KillWithCompleteJumpsToTheEndFirst) {
    Dial& dial = MakeDial("dial");
    TweenDial(dial, 10, "t").SetDelay(1);  // not started yet: completing still starts and ends it
    EXPECT_EQ(tweens.Kill(&dial, true), 1);
    EXPECT_EQ(dial.reading, 10);
    // A jump to the end fires neither start nor step callbacks.
    EXPECT_EQ(journal, (Journal{"t.update", "t.complete", "t.kill"}));
}

TEST_F(TweenKill, CompleteByTargetOrId) {
    Dial& dial = MakeDial("dial");
    TweenDial(dial, 10, "kept").SetAutoKill(false);
    TweenHandle endless = TweenDial(dial, 30, "endless").SetLoops(-1);
    Frames(1);
    journal.clear();
    EXPECT_EQ(tweens.Complete(&dial), 1);  // the endless one cannot complete
    EXPECT_EQ(journal, (Journal{"kept.update", "kept.complete"}));
    EXPECT_TRUE(endless.IsActive());

    float a = 0, b = 0, c = 0;
    tweens.Float(0, 1, 1, [&](float v) { a = v; }).SetId("fade");
    tweens.Float(0, 1, 1, [&](float v) { b = v; }).SetId(7);
    tweens.Float(0, 1, 1, [&](float v) { c = v; }).SetId(&dial);
    EXPECT_EQ(tweens.Complete("fade"), 1);
    EXPECT_EQ(tweens.Complete(7), 1);
    EXPECT_EQ(tweens.Complete("7"), 0);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ(tweens.Kill(&dial), 3);  // the kept, the endless and the one with the dial as its id
    EXPECT_EQ(c, 0);
}

TEST_F(TweenKill, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    Dial& dial = MakeDial("dial");
    int writes = 0;
    Dial* target = &dial;
    tweens
        .To(
            target, [target] { return target->reading; },
            [target, &writes](float v) {
                ++writes;
                target->reading = v;
            },
            10.0f, 1.0f)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // A delayed call that uses its owner, with the owner as its target.
    Dial& owner = MakeDial("owner");
    tweens.DelayedCall(1, Note("called")).SetTarget(&owner);
    Frames(1);
    EXPECT_EQ(writes, 1);
    world.Destroy(&dial.gameObject());
    world.Destroy(&owner.gameObject());
    Frames(4);  // destroyed at the end of the first of these frames; its tween notices on the next
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKill, KillsDuringAnUpdateTakeEffectAtOnceOnKillAtItsEnd) {
    Dial& early = MakeDial("early");
    Dial& late = MakeDial("late");
    TweenDial(early, 10, "early");
    TweenHandle killer = tweens.Float(0, 1, 1, [](float) {});
    TweenDial(late, 10, "late");
    killer.OnUpdate([&] {
        journal.push_back("killer.update");
        tweens.Kill(&early);  // already advanced this frame
        tweens.Kill(&late);   // not yet: it must not advance any more
    });
    Frames(1);
    EXPECT_EQ(journal, (Journal{"early.start", "early.update", "killer.update", "early.kill", "late.kill"}));
    EXPECT_EQ(late.reading, 0);
}

TEST_F(TweenKill, ACallbackMayKillItsOwnTween) {
    TweenHandle tween = tweens.Float(0, 1, 1, [](float) {});
    tween.OnUpdate([&] {
        journal.push_back("update");
        tween.Kill();
    });
    tween.OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(5);
    EXPECT_EQ(journal, (Journal{"update", "kill"}));
}

TEST_F(TweenKill, ACallbackMayCompleteOrRestartItsOwnTween) {
    TweenHandle finishing = tweens.To(nullptr, Get(), Set(), 8.0f, 1.0f);
    finishing.OnUpdate([&] { finishing.Complete(); }).OnComplete(Note("complete")).OnKill(Note("kill"));
    int rounds = 0;
    TweenHandle again = tweens.Float(0, 1, 0.25f, [](float) {});
    again.OnComplete([&] {
        if (++rounds < 3)
            again.Restart();
    });
    Frames(1);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(journal, (Journal{"complete", "kill"}));
    EXPECT_TRUE(again.IsActive());  // restarted from its own completion, so not auto-killed
    Frames(3);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenKill, KillAllWithCompleteAndDelayedCalls) {
    Dial& dial = MakeDial("dial");
    TweenDial(dial, 4, "t");
    // A delayed call's call is its step callback: a jump to the end skips it, unless asked for callbacks.
    tweens.DelayedCall(5, Note("skipped"));
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(dial.reading, 4);
    EXPECT_EQ(journal, (Journal{"t.update", "t.complete", "t.kill"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
    journal.clear();
    EXPECT_TRUE(tweens.DelayedCall(5, Note("called")).Complete(true));
    EXPECT_EQ(journal, Journal{"called"});
}

TEST_F(TweenKill, HandlesStaySafeAfterTheirTweenOrWorldIsGone) {
    TweenHandle finished = tweens.Float(0, 1, 0.25f, [](float) {});
    Frames(1);
    TweenHandle empty;
    for (const TweenHandle& handle : {finished, empty}) {
        EXPECT_FALSE(handle.IsActive());
        handle.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
        handle.Restart();
        handle.Play();
        EXPECT_FALSE(handle.Complete());
        handle.Kill(true);
        EXPECT_EQ(handle.Elapsed(), 0);
    }
    TweenHandle orphan;
    {
        World other;
        orphan = other.System<TweenManager>().Float(0, 1, 5, [](float) {});
        EXPECT_TRUE(orphan.IsActive());
    }
    orphan.Kill();
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenKill, FreeFunctionsUseTheCurrentWorld) {
    Tween::DelayedCall(0.5f, Note("late")).SetId("card");
    Tween::DelayedCall(0.5f, Note("cancelled")).SetId("other");
    world.time().timeScale = 0;  // delayed calls run on real time
    EXPECT_EQ(Tween::Kill("other"), 1);
    Frames(1);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, Journal{"late"});
    EXPECT_FALSE(Tween::IsTweening(nullptr));
}

}  // namespace
}  // namespace engine
