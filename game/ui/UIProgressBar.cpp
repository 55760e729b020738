/*
 * Drives a bar towards a value with tweens and keeps a thumb at the end of its fill. Both setters
 * stop whatever is running, then Move builds the tween, on the image's fill amount or, with
 * Sliced, on its rect's width. A step past the end becomes a two-leg sequence held in _wrap, which
 * Stop kills together with the tweens of the image and its rect. The value field takes the target
 * as soon as a move starts, so a call made during a move departs from that target and not from the
 * fill on screen.
 */
#include "game/ui/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/util/Utils.h"

namespace game {

namespace {

// Without a background or its rect the width is 0, so a Sliced bar shrinks to nothing.
float FullWidth(const engine::ui::Image* background) {
    engine::ui::RectTransform* area = background ? background->rectTransform() : nullptr;
    return area ? area->size().x : 0;
}

}  // namespace

void UIProgressBar::Stop() {
    _wrap.Kill();
    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    if (engine::ui::Image* bar = FG.Get()) {
        tweens.Kill(bar);
        if (engine::ui::RectTransform* area = bar->rectTransform())
            tweens.Kill(area);
    }
}

void UIProgressBar::Show(float amount) {
    engine::ui::Image* bar = FG.Get();
    if (!bar)
        return;
    if (!Sliced) {
        bar->SetFillAmount(amount);
    } else if (engine::ui::RectTransform* area = bar->rectTransform()) {
        area->SetSizeWithCurrentAnchors(0, amount * FullWidth(BG.Get()));
    }
}

engine::TweenHandle UIProgressBar::Move(std::optional<float> from, float to, float duration) {
    engine::ui::Image* bar = FG.Get();
    if (!bar)
        return {};
    if (!Sliced) {
        if (from)
            return Utils::ChangeImageFill(*bar, *from, to, duration);
        return engine::ui::UiTweens::Fill(*bar, to, duration);
    }
    engine::ui::RectTransform* area = bar->rectTransform();
    if (!area)
        return {};
    if (from)
        Show(*from);
    return Utils::ChangeImageWidth(*area, to * FullWidth(BG.Get()), duration);
}

void UIProgressBar::SetValue(float newValue, bool reverse) {
    Stop();
    if (!reverse && newValue < value) {
        // From 0.8 to 0.3 the path is 0.2 + 0.3 = 0.5 long, so the legs take 0.12 s and 0.18 s.
        // From 1 to 0 the path has no length, and the checks below avoid dividing by zero.
        float total = (1 - value) + newValue;
        float firstLeg = total > 0 ? kMoveTime * (1 - value) / total : 0;
        float secondLeg = total > 0 ? kMoveTime * newValue / total : 0;
        // The second leg reads its start (the emptied bar) only when the sequence reaches it.
        _wrap = world().System<engine::TweenManager>().Sequence().SetTarget(FG.Get());
        _wrap.Append(Move(value, 1, firstLeg))
            .AppendCallback([this] { Show(0); })
            .Append(Move(std::nullopt, newValue, secondLeg));
    } else {
        Move(value, newValue, kMoveTime);
    }
    value = newValue;
}

void UIProgressBar::SetValue(float oldValue, float newValue, bool reverse) {
    Stop();
    value = oldValue;
    Show(oldValue);
    SetValue(newValue, reverse);
}

void UIProgressBar::LateUpdate() {
    engine::ui::Image* bar = FG.Get();
    engine::ui::Image* thumb = Thumb.Get();
    if (Sliced || !bar || !thumb)
        return;
    float fill = bar->fillAmount();
    bool shown = fill <= 0.96f;
    if (thumb->gameObject().activeSelf() != shown)
        thumb->gameObject().SetActive(shown);
    if (!shown)
        return;
    engine::ui::RectTransform* barArea = bar->rectTransform();
    engine::ui::RectTransform* thumbArea = thumb->rectTransform();
    if (!barArea || !thumbArea)
        return;
    float width = barArea->size().x;
    engine::Vec2 place = thumbArea->anchoredPosition();
    // Counted from the bar's middle: at width 200 a fill of 0.25 gives -100 + 50 = -50.
    place.x = -0.5f * width + fill * width;
    thumbArea->SetAnchoredPosition(place);
}

}  // namespace game
