#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "game/core/GameBehaviour.h"
#include "game/ui/EasingType.h"

namespace game {

class UIPanel;

// The enter and leave animations of one panel: a slide from or to a side, a
// fade, or a scale. They move or scale the panel's body (popup) when it has
// one and one of the two animations is neither None nor FadeAlpha, and the
// panel's own canvas object (the panel root) otherwise. rootGraphic, when
// set, fades the whole panel. The panel's life cycle starts them; a leave
// animation that ends hides the panel.
class PanelAnim : public GameBehaviour {
public:
    enum class AnimInType {
        None = 0,
        FromTop = 1,
        FromLeft = 2,
        FromRight = 3,
        FromBot = 4,
        FadeAlpha = 5,
        FromScale = 6
    };
    enum class AnimOutType {
        None = 0,
        ToTop = 1,
        ToLeft = 2,
        ToRight = 3,
        ToBot = 4,
        FadeAlpha = 5,
        ToScale = 6
    };

    AnimInType animIn = AnimInType::None;
    engine::ui::UiEvent<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0;
    float initScale = 0;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInCurve = DefaultEasingCurve();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInXAxisCurve = DefaultEasingCurve();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInYAxisCurve = DefaultEasingCurve();

    AnimOutType animOut = AnimOutType::None;
    engine::ui::UiEvent<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutCurve = DefaultEasingCurve();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutXAxisCurve = DefaultEasingCurve();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutYAxisCurve = DefaultEasingCurve();

    bool unscaleTime = false;  // real time: the animations play in a paused game
    engine::Ref<engine::ui::RectTransform> popup;
    engine::Ref<engine::ui::CanvasGroup> rootGraphic;

    // How far the body travels to leave its canvas on each side, in canvas
    // units: the body's half size plus half the canvas, corrected by how far
    // the body sits off the canvas centre.
    struct SlideDistances {
        float left = 0;
        float right = 0;
        float bottom = 0;
        float top = 0;
    };
    // canvas: the panel's canvas rectangle; body: the body's rectangle in its local space.
    static SlideDistances Distances(const engine::Rect& canvas, const engine::Rect& body);

    // Called by the panel when it wakes.
    void Setup(UIPanel* target);
    void StartAnimIn();
    void StartAnimOut();
    // Runs animInCompletedEvent.
    virtual void OnAnimInComplete();
    // Runs animOutCompletedEvent, cancels the animator's delayed calls and hides the panel.
    virtual void OnAnimOutComplete();

    // True when the animations act on the body rather than the panel root.
    bool UsesBody() const;

private:
    engine::Transform* PanelRoot() const;
    engine::Transform* AnimatedNode() const;
    SlideDistances CurrentDistances() const;
    engine::Vec2 ScreenSize() const;
    engine::TweenHandle Timed(const engine::TweenHandle& tween) const;
    engine::TweenHandle FadeRootGroup(float from, float to, float duration);
    void StopBody();

    engine::Ref<UIPanel> _target;
    engine::Vec3 _initLocalPosition{0, 0, 0};
};

}  // namespace game
