/*
 * Draws a sprite or plain box by gathering the image's settings into an ImageStyle for the canvas,
 * after fitting the rectangle to the sprite if asked.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float value) {
    _fillAmount = Mathf::Clamp01(value);
}

void Image::SetNativeSize() {
    RectTransform* area = rectTransform();
    if (!area || !sprite || sprite.pixelWidth <= 0 || sprite.pixelHeight <= 0)
        return;
    // Brings the anchors together first, so that the size delta is the whole size and not an
    // addition to a stretched one.
    area->SetAnchors(area->anchorMin(), area->anchorMin());
    area->SetSizeDelta({static_cast<float>(sprite.pixelWidth), static_cast<float>(sprite.pixelHeight)});
}

void Image::Draw(UiPaint& paint) {
    Rect area = CanvasRect(paint);
    if (preserveAspect && sprite && area.height > 0) {
        float aspect = sprite.Aspect();
        // An area wider than the sprite is limited by its height, otherwise by its width: a square
        // sprite in 200 x 100 is drawn 100 x 100, centred.
        Vec2 fitted = area.width / area.height > aspect ? Vec2{area.height * aspect, area.height}
                                                        : Vec2{area.width, area.width / aspect};
        area = Rect{area.center().x - fitted.x * 0.5f, area.center().y - fitted.y * 0.5f, fitted.x, fitted.y};
    }
    ImageStyle style;
    style.color = DrawColor();
    style.sprite = sprite;
    // The radius is scaled like the element; abs keeps it positive when the element is mirrored.
    float scale = rectTransform() ? std::abs(rectTransform()->transform().lossyScale().y) : 1.0f;
    style.cornerRadius = cornerRadius * scale;
    style.filled = type == Type::Filled;
    style.fillMethod = fillMethod;
    style.fillOrigin = fillOrigin;
    style.fillClockwise = fillClockwise;
    style.fillAmount = _fillAmount;
    paint.canvas.DrawImage(area, style);
}

}  // namespace engine::ui
