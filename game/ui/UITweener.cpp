/*
 * Plays timed moves, scales and fades on one node, and lets a player start several such tweeners
 * together. AnimIn and AnimOut first snap the node to the states the play begins from, then Play
 * starts one routine per setup, which waits out its delay and creates the tween. A separate timer
 * of MaxDuration calls Finish, which raises the event and snaps the node to the final states. A
 * new play cancels the tweens, the waiting routines and the timer of the one before, since they
 * all work on the same node.
 */
#include "game/ui/UITweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr const char* kFinish = "Finish";

engine::Vec3 Direction(UITweener::ANIM anim) {
    switch (anim) {
        case UITweener::ANIM::MOVE_LEFT:
            return engine::Vector3::left;
        case UITweener::ANIM::MOVE_RIGHT:
            return engine::Vector3::right;
        case UITweener::ANIM::MOVE_UP:
            return engine::Vector3::up;
        case UITweener::ANIM::MOVE_DOWN:
            return engine::Vector3::down;
        default:
            return engine::Vector3::zero;
    }
}

// A zero direction marks the kinds that are not moves, so a new move kind needs a case in
// Direction to be treated as one.
bool IsMove(UITweener::ANIM anim) {
    return Direction(anim) != engine::Vector3::zero;
}

}  // namespace

// Moves are offsets from this position, so it has to be read before a play shifts the node.
void UITweener::Awake() {
    if (engine::ui::CanvasGroup* group = Root.Get())
        originPos = group->transform().localPosition();
}

void UITweener::OnEnable() {
    if (AutoPlay)
        AnimIn();
}

// Setups of 0.2 + 0.3 s and 0 + 0.4 s give 0.5 s. A NONE setup counts too, though it animates
// nothing, and an empty list gives 0.
float UITweener::MaxDuration() const {
    float longest = 0;
    for (const AnimUISetup& setup : Anims)
        longest = std::max(longest, setup.Delay + setup.Duration);
    return longest;
}

// Fades run on the group, moves and scales on its transform, so both targets have to be cleared.
void UITweener::StopRootTweens() {
    engine::ui::CanvasGroup* group = Root.Get();
    if (!group)
        return;
    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    tweens.Kill(group);
    tweens.Kill(&group->transform());
}

// Values are set, not added up: with two moves, or two scales, in Anims the later one decides
// where the node ends. A move with value 100 puts the node 100 units from originPos in its
// direction.
void UITweener::Apply(const AnimUISetup& setup, float value) {
    engine::ui::CanvasGroup* group = Root.Get();
    if (!group)
        return;
    if (IsMove(setup.Anim)) {
        group->transform().SetLocalPosition(originPos + Direction(setup.Anim) * value);
    } else if (setup.Anim == ANIM::SCALE) {
        group->transform().SetLocalScale(engine::Vec3{value, value, value});
    } else if (setup.Anim == ANIM::FADE) {
        group->alpha = value;
    }
}

void UITweener::Reset() {
    StopRootTweens();
    for (const AnimUISetup& setup : Anims)
        Apply(setup, setup.ValueFrom);
}

void UITweener::Complete() {
    StopRootTweens();
    for (const AnimUISetup& setup : Anims)
        Apply(setup, setup.ValueTo);
}

void UITweener::AnimIn() {
    Reset();
    Play(true);
}

void UITweener::AnimOut() {
    Complete();
    Play(false);
}

void UITweener::Finish(bool forward) {
    if (forward) {
        OnForwardFinish.Invoke();
        Complete();
    } else {
        OnReserveFinish.Invoke();
        Reset();
    }
    // The finish stops tweens that end on this very frame before they can hide the tweener.
    if (HideInFinish && !Anims.empty())
        gameObject().SetActive(false);
}

void UITweener::Play(bool forward) {
    StopRootTweens();
    // A new play replaces the last one: its waiting setups would otherwise start later.
    StopAllRoutines();
    CancelInvoke(kFinish);
    // With no setups there is nothing to wait for, so the finish runs at once and leaves the
    // object active whatever HideInFinish says.
    if (Anims.empty()) {
        Finish(forward);
        return;
    }
    for (const AnimUISetup& setup : Anims)
        StartRoutine(PlaySetup(setup, forward));
    Invoke(kFinish, MaxDuration(), [this, forward] { Finish(forward); });
}

// The setup is taken by value because the routine can outlast the loop that started it, and a
// reference into Anims might not survive the delay.
engine::Routine UITweener::PlaySetup(AnimUISetup setup, bool forward) {
    if (setup.Delay > 0)
        co_await engine::WaitForSeconds{setup.Delay};
    // Looked up after the wait, as the node may be gone by then.
    engine::ui::CanvasGroup* group = Root.Get();
    if (!group)
        co_return;
    float from = forward ? setup.ValueFrom : setup.ValueTo;
    float to = forward ? setup.ValueTo : setup.ValueFrom;
    Apply(setup, from);
    engine::TweenHandle tween;
    if (IsMove(setup.Anim)) {
        tween = engine::Tween::LocalMove(group->transform(), originPos + Direction(setup.Anim) * to,
                                         setup.Duration);
    } else if (setup.Anim == ANIM::SCALE) {
        tween = engine::Tween::Scale(group->transform(), to, setup.Duration);
    } else if (setup.Anim == ANIM::FADE) {
        tween = engine::ui::UiTweens::Fade(*group, to, setup.Duration);
    } else {
        co_return;
    }
    engine::Ref<engine::GameObject> object(&gameObject());
    tween.OnComplete([this, object] {
        if (HideInFinish && object)
            object->SetActive(false);
    });
}

// --- player -----------------------------------------------------------------------

float UITweenPlayer::MaxDuration() const {
    float longest = 0;
    for (const auto& tweener : ListTween) {
        if (tweener)
            longest = std::max(longest, tweener->MaxDuration());
    }
    return longest;
}

void UITweenPlayer::OnEnable() {
    if (AutoPlay)
        PlayForward();
}

void UITweenPlayer::PlayForward() {
    if (ListTween.empty()) {
        OnForwardFinish.Invoke();
        return;
    }
    for (const auto& tweener : ListTween) {
        if (tweener && tweener->gameObject().activeInHierarchy())
            tweener->AnimIn();
    }
    // Both directions use the same timer name, so starting one drops the pending finish of the
    // other.
    CancelInvoke(kFinish);
    Invoke(kFinish, MaxDuration(), [this] { OnForwardFinish.Invoke(); });
}

void UITweenPlayer::PlayReserve() {
    if (ListTween.empty()) {
        OnReserveFinish.Invoke();
        return;
    }
    for (const auto& tweener : ListTween) {
        if (tweener && tweener->gameObject().activeInHierarchy())
            tweener->AnimOut();
    }
    CancelInvoke(kFinish);
    Invoke(kFinish, MaxDuration(), [this] { OnReserveFinish.Invoke(); });
}

}  // namespace game
