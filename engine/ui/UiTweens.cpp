/*
 * Builds each tween from a getter, a setter, an end value and a duration, and hands it to the
 * tween manager of the element's own world. The lambdas hold the element by reference, so a tween
 * must not run on after its element is gone; passing the element as the target ties the two
 * together.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::ui::UiTweens {

namespace {
TweenManager& Tweens(const Component& element) {
    return element.world().System<TweenManager>();
}
}  // namespace

TweenHandle Fade(CanvasGroup& group, float end, float duration) {
    return Tweens(group).To(
        &group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, end,
        duration);
}

TweenHandle Fade(Graphic& graphic, float end, float duration) {
    // Only the alpha is read and written, so a tint changed during the fade is kept.
    return Tweens(graphic).To(
        &graphic, [&graphic] { return graphic.color.a; },
        [&graphic](float alpha) { graphic.color.a = alpha; }, end, duration);
}

TweenHandle Fill(Image& image, float end, float duration) {
    // An end of 1.5 becomes 1 before the tween starts, so the easing reaches full at the end of
    // the duration and not early.
    return Tweens(image).To(
        &image, [&image] { return image.fillAmount(); },
        [&image](float amount) { image.SetFillAmount(amount); }, Mathf::Clamp01(end), duration);
}

TweenHandle AnchorPos(RectTransform& rect, Vec2 end, float duration) {
    return Tweens(rect).To(
        &rect, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, end, duration);
}

TweenHandle SizeDelta(RectTransform& rect, Vec2 end, float duration) {
    return Tweens(rect).To(
        &rect, [&rect] { return rect.sizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, end,
        duration);
}

TweenHandle Value(Slider& slider, float end, float duration) {
    // Each step goes through SetValue, so whatever that does for an ordinary change happens during
    // the tween too.
    return Tweens(slider).To(
        &slider, [&slider] { return slider.value(); }, [&slider](float value) { slider.SetValue(value); },
        end, duration);
}

}  // namespace engine::ui::UiTweens
