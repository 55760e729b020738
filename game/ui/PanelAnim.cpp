/*
 * Plays a panel's opening and closing animations as tweens. Setup must come first, because it
 * stores the target panel and the body's resting place. StartAnimIn and StartAnimOut then reset
 * what an earlier run left, pick the node to move, and start one main tween, often with a shorter
 * fade beside it. The main tween's completion raises the matching event, and closing ends by
 * hiding the panel.
 */
#include "game/ui/PanelAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIPanel.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
namespace Tween = engine::Tween;

// Gives how far the body must travel to clear each side of the canvas, with y growing upwards. A
// body of 800 by 600 centred on a canvas of 1080 by 1920 needs 400 + 540 = 940 to the left or
// right and 300 + 960 = 1260 up or down. A body off centre needs more towards the far side and
// less towards the near one.
PanelAnim::SlideDistances PanelAnim::Distances(const engine::Rect& canvas, const engine::Rect& body) {
    float offsetX = (canvas.x + canvas.width / 2) - (body.x + body.width / 2);
    float offsetY = (canvas.y + canvas.height / 2) - (body.y + body.height / 2);
    SlideDistances distances;
    distances.left = body.width / 2 + canvas.width / 2 - offsetX;
    distances.right = body.width / 2 + canvas.width / 2 + offsetX;
    distances.bottom = body.height / 2 + canvas.height / 2 - offsetY;
    distances.top = body.height / 2 + canvas.height / 2 + offsetY;
    return distances;
}

// One moving direction is enough: if only the closing animation slides or scales, the opening one
// is treated as using the body as well. None and FadeAlpha leave the body alone.
bool PanelAnim::UsesBody() const {
    if (!popup)
        return false;
    bool inMoves = animIn != AnimInType::None && animIn != AnimInType::FadeAlpha;
    bool outMoves = animOut != AnimOutType::None && animOut != AnimOutType::FadeAlpha;
    return inMoves || outMoves;
}

engine::Transform* PanelAnim::PanelRoot() const {
    UIPanel* panel = _target.Get();
    if (!panel)
        return nullptr;
    // Prefers the panel's own canvas, and falls back to the panel's transform when it has none.
    if (engine::ui::Canvas* canvas = panel->root.Get())
        return &canvas->transform();
    return &panel->transform();
}

engine::Transform* PanelAnim::AnimatedNode() const {
    if (UsesBody())
        return &popup->transform();
    return PanelRoot();
}

Vec2 PanelAnim::ScreenSize() const {
    UIPanel* panel = _target.Get();
    if (panel && panel->root) {
        engine::Rect screen = panel->root->screenRect();
        return {screen.width, screen.height};
    }
    // Stands in when the panel has no canvas to measure.
    return {1080, 1920};
}

PanelAnim::SlideDistances PanelAnim::CurrentDistances() const {
    Vec2 screen = ScreenSize();
    return Distances(engine::Rect{0, 0, screen.x, screen.y}, popup ? popup->rect() : engine::Rect{});
}

// Fades, main tweens and the separate Y scale all pass through here, so the parts of one animation
// follow the same clock setting.
engine::TweenHandle PanelAnim::Timed(const engine::TweenHandle& tween) const {
    return unscaleTime ? tween.SetUpdate(true) : tween;
}

engine::TweenHandle PanelAnim::FadeRootGroup(float from, float to, float duration) {
    engine::ui::CanvasGroup* group = rootGraphic.Get();
    if (!group)
        return {};
    // Set at once and not when the tween begins, so a fade-in with a delay keeps the panel
    // transparent while it waits.
    group->alpha = from;
    return Timed(engine::ui::UiTweens::Fade(*group, to, duration));
}

void PanelAnim::Setup(UIPanel* target) {
    _target = target;
    // Must be read while the body is at rest, because StopBody puts it back here before each run.
    _initLocalPosition = UsesBody() ? popup->transform().localPosition() : transform().localPosition();
}

void PanelAnim::StopBody() {
    // Only a body the animations move has a place of its own to go back to.
    if (!UsesBody())
        return;
    engine::Transform& body = popup->transform();
    // Killed before the reset, or a running tween would go on moving the body away from its place.
    world().System<engine::TweenManager>().Kill(&body);
    body.SetLocalPosition(_initLocalPosition);
    body.SetLocalScale(engine::Vector3::one);
}

void PanelAnim::StartAnimIn() {
    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    if (engine::ui::CanvasGroup* group = rootGraphic.Get()) {
        // An interrupted fade would otherwise leave the panel partly transparent, which matters
        // for the types that start no fade of their own.
        group->alpha = 1;
        tweens.Kill(group);
    }
    StopBody();
    engine::Transform* root = PanelRoot();
    if (!root)
        return;
    root->SetLocalScale(engine::Vector3::one);
    tweens.Kill(root);
    if (UIPanel* panel = _target.Get(); panel && panel->root)
        tweens.Complete(panel->root.Get());

    engine::TweenHandle main;
    switch (animIn) {
        case AnimInType::None:
            // The panel appears as it stands after the resets above; no completion event is
            // raised.
            return;
        case AnimInType::FromTop:
        case AnimInType::FromLeft:
        case AnimInType::FromRight:
        case AnimInType::FromBot: {
            // The fade ends at three quarters of the move. With animInTime 0.4 it takes 0.3, and
            // both wait for the same delay.
            FadeRootGroup(0, 1, 0.75f * animInTime).SetDelay(delayAnimIn);
            if (UsesBody()) {
                SlideDistances distances = CurrentDistances();
                Vec3 shift{0, 0, 0};
                if (animIn == AnimInType::FromTop)
                    shift.y = distances.top;
                if (animIn == AnimInType::FromLeft)
                    shift.x = -distances.left;
                if (animIn == AnimInType::FromRight)
                    shift.x = distances.right;
                if (animIn == AnimInType::FromBot)
                    shift.y = -distances.bottom;
                engine::Transform& body = popup->transform();
                body.SetLocalPosition(body.localPosition() + shift);
                // The body is moved away first and then travels back by the opposite amount. With
                // a left distance of 940 it starts 940 to the left and moves +940, ending where it
                // rested.
                main = Tween::LocalMove(body, -shift, animInTime).SetRelative();
            } else {
                Vec2 screen = ScreenSize();
                Vec3 place = root->localPosition();
                bool horizontal = animIn == AnimInType::FromLeft || animIn == AnimInType::FromRight;
                if (animIn == AnimInType::FromLeft)
                    place.x = -screen.x;
                if (animIn == AnimInType::FromRight)
                    place.x = screen.x;
                if (animIn == AnimInType::FromTop)
                    place.y = screen.y;
                if (animIn == AnimInType::FromBot)
                    place.y = -screen.y;
                // Without a body the whole root starts one full screen away, for instance at x =
                // -1080 for FromLeft on a screen 1080 wide, and slides to 0 on that axis only.
                root->SetLocalPosition(place);
                main = horizontal ? Tween::LocalMoveX(*root, 0, animInTime)
                                  : Tween::LocalMoveY(*root, 0, animInTime);
            }
            // The returned handle is dropped: the ease is set on the tween that main refers to.
            ApplyEasing(main, animInEasingType, animInCurve);
            break;
        }
        case AnimInType::FadeAlpha:
            main = FadeRootGroup(0, 1, animInTime);
            if (!main.IsActive())
                return;  // no root group: shown as it is, no completion
            ApplyEasing(main, animInEasingType, animInCurve);
            break;
        case AnimInType::FromScale: {
            FadeRootGroup(0, 1, 0.75f * animInTime).SetDelay(delayAnimIn);
            engine::Transform* node = AnimatedNode();
            node->SetLocalScale(Vec3{initScale, initScale, initScale});
            if (separateAxisAnimIn) {
                // The X tween is the main one and alone carries the completion. Y has the same
                // duration and delay, so the two run side by side.
                main =
                    ApplyEasing(Tween::ScaleX(*node, 1, animInTime), animInXAxisEasingType, animInXAxisCurve);
                Timed(
                    ApplyEasing(Tween::ScaleY(*node, 1, animInTime), animInYAxisEasingType, animInYAxisCurve))
                    .SetDelay(delayAnimIn);
            } else {
                main = ApplyEasing(Tween::Scale(*node, 1.0f, animInTime), animInEasingType, animInCurve);
            }
            break;
        }
    }
    // Shared by every type that reaches this point. The delay holds back the completion event as
    // well as the movement.
    Timed(main).SetDelay(delayAnimIn).OnComplete([this] { OnAnimInComplete(); });
}

void PanelAnim::StartAnimOut() {
    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    // Closing in the middle of an opening puts the body back at rest first, so the relative slide
    // below starts from its normal place.
    StopBody();
    if (UIPanel* panel = _target.Get(); panel && panel->root)
        tweens.Complete(panel->root.Get());
    engine::Transform* root = PanelRoot();
    if (!root)
        return;

    engine::TweenHandle main;
    switch (animOut) {
        case AnimOutType::None:
            return;
        case AnimOutType::ToTop:
        case AnimOutType::ToLeft:
        case AnimOutType::ToRight:
        case AnimOutType::ToBot: {
            FadeRootGroup(1, 0, 0.75f * animOutTime);
            if (UsesBody()) {
                SlideDistances distances = CurrentDistances();
                Vec3 shift{0, 0, 0};
                if (animOut == AnimOutType::ToTop)
                    shift.y = distances.top;
                if (animOut == AnimOutType::ToLeft)
                    shift.x = -distances.left;
                if (animOut == AnimOutType::ToRight)
                    shift.x = distances.right;
                if (animOut == AnimOutType::ToBot)
                    shift.y = -distances.bottom;
                // Relative to the resting place, so the shift itself is the whole journey off the
                // canvas.
                main = Tween::LocalMove(popup->transform(), shift, animOutTime).SetRelative();
            } else {
                Vec2 screen = ScreenSize();
                // Without a body the root drifts only a quarter of the screen, 270 on a width of
                // 1080; the fade, done at three quarters of the time, makes it vanish.
                if (animOut == AnimOutType::ToLeft)
                    main = Tween::LocalMoveX(*root, -0.25f * screen.x, animOutTime);
                if (animOut == AnimOutType::ToRight)
                    main = Tween::LocalMoveX(*root, 0.25f * screen.x, animOutTime);
                if (animOut == AnimOutType::ToTop)
                    main = Tween::LocalMoveY(*root, 0.25f * screen.y, animOutTime);
                if (animOut == AnimOutType::ToBot)
                    main = Tween::LocalMoveY(*root, -0.25f * screen.y, animOutTime);
            }
            ApplyEasing(main, animOutEasingType, animOutCurve);
            break;
        }
        case AnimOutType::FadeAlpha:
            main = FadeRootGroup(1, 0, animOutTime);
            if (!main.IsActive()) {
                // Without a root group nothing would ever hide the panel: it goes at once.
                OnAnimOutComplete();
                return;
            }
            break;
        case AnimOutType::ToScale: {
            FadeRootGroup(1, 0, 0.75f * animOutTime);
            engine::Transform* node = AnimatedNode();
            // Shrinking starts from full size, even if the node is still partly scaled.
            node->SetLocalScale(engine::Vector3::one);
            if (separateAxisAnimOut) {
                // As in the opening, only the X tween reports the end; Y runs for the same time.
                main = ApplyEasing(Tween::ScaleX(*node, targetScale, animOutTime), animOutXAxisEasingType,
                                   animOutXAxisCurve);
                Timed(ApplyEasing(Tween::ScaleY(*node, targetScale, animOutTime), animOutYAxisEasingType,
                                  animOutYAxisCurve));
            } else {
                main = ApplyEasing(Tween::Scale(*node, targetScale, animOutTime), animOutEasingType,
                                   animOutCurve);
            }
            break;
        }
    }
    // Hiding the panel hangs on this callback, so each closing type that gets here must have set
    // main.
    Timed(main).OnComplete([this] { OnAnimOutComplete(); });
}

void PanelAnim::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

// Also called directly by StartAnimOut when there is no group to fade. Listeners run first, before
// this method cancels pending invokes and hides the panel.
void PanelAnim::OnAnimOutComplete() {
    animOutCompletedEvent.Invoke();
    CancelInvoke();
    if (UIPanel* panel = _target.Get())
        panel->Hide();
}

}  // namespace game
