#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEvent.h"

namespace game {

// A list of moves, scales and fades of one node (the object of Root), each
// with its own delay and duration, played forward (from their start states
// to their end states) or backward.
class UITweener : public engine::Component {
public:
    enum class ANIM {
        NONE = 0,
        MOVE_LEFT = 1,
        MOVE_RIGHT = 2,
        MOVE_UP = 3,
        MOVE_DOWN = 4,
        SCALE = 5,
        FADE = 6
    };

    // One animation: a distance for moves (from originPos), a uniform scale
    // for SCALE, an alpha for FADE.
    struct AnimUISetup {
        ANIM Anim = ANIM::NONE;
        float Delay = 0;
        float Duration = 0;
        float ValueFrom = 0;
        float ValueTo = 0;
    };

    bool AutoPlay = false;
    bool HideInFinish = false;  // deactivates this object when a tween of it ends
    engine::Ref<engine::ui::CanvasGroup> Root;
    std::vector<AnimUISetup> Anims;
    engine::Vec3 originPos{0, 0, 0};  // rest position of the node, taken when it wakes
    engine::ui::UiEvent<> OnForwardFinish;
    engine::ui::UiEvent<> OnReserveFinish;

    // Start states, then forward.
    void AnimIn();
    // End states, then backward.
    void AnimOut();
    // Every setup in its end state.
    void Complete();
    // Every setup in its start state.
    void Reset();
    // The largest Delay + Duration of the setups, seconds.
    float MaxDuration() const;

    void Awake() override;
    void OnEnable() override;

private:
    void Play(bool forward);
    void Finish(bool forward);
    void Apply(const AnimUISetup& setup, float value);
    void StopRootTweens();
    engine::Routine PlaySetup(AnimUISetup setup, bool forward);
};

// Plays several tweeners together and reports when the longest has finished.
class UITweenPlayer : public engine::Component {
public:
    bool AutoPlay = false;
    std::vector<engine::Ref<UITweener>> ListTween;
    engine::ui::UiEvent<> OnForwardFinish;
    engine::ui::UiEvent<> OnReserveFinish;

    // Every tweener whose object is active plays forward; OnForwardFinish after MaxDuration.
    void PlayForward();
    // The same backward, ending with OnReserveFinish.
    void PlayReserve();
    // The largest MaxDuration of the tweeners.
    float MaxDuration() const;

    void OnEnable() override;
};

}  // namespace game
