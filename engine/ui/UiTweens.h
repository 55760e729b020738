#pragma once

#include "engine/core/MathUtil.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

// Tweens of interface values, each with its element as the target: killing
// or completing by that element finds them, and they stop when it is
// destroyed. Default ease OutQuad, game time, like every tween.
namespace UiTweens {

// The group's alpha.
TweenHandle Fade(CanvasGroup& group, float end, float duration);
// The graphic's colour alpha.
TweenHandle Fade(Graphic& graphic, float end, float duration);
// The image's fill amount; end is clamped to [0, 1].
TweenHandle Fill(Image& image, float end, float duration);
TweenHandle AnchorPos(RectTransform& rect, Vec2 end, float duration);
TweenHandle SizeDelta(RectTransform& rect, Vec2 end, float duration);
TweenHandle Value(Slider& slider, float end, float duration);

}  // namespace UiTweens

}  // namespace engine::ui
