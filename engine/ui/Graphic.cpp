/*
 * Supplies the default geometry of a graphic from the RectTransform on its object. Without one,
 * the canvas rectangle is empty and no point hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Rect Graphic::CanvasRect(const UiPaint& paint) const {
    RectTransform* area = rectTransform();
    return area ? paint.ToCanvas(area->WorldRect()) : Rect{};
}

bool Graphic::HitTest(Vec2 worldPoint) const {
    RectTransform* area = rectTransform();
    return area && area->ContainsWorldPoint(worldPoint);
}

}  // namespace engine::ui
