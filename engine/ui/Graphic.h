#pragma once

#include "engine/core/Component.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine::ui {

class RectTransform;

// The engine's interface layer: the layer interface objects are put on.
inline constexpr int kUiLayer = 5;

// Where a graphic draws: the frame's Canvas2D (with the inherited group alpha
// and clip already pushed) and the conversion from world space (canvas units,
// y up) to the canvas (y down).
struct UiPaint {
    Canvas2D& canvas;
    float canvasHeight = 0;

    Rect ToCanvas(const Rect& worldRect) const {
        return Rect{worldRect.x, canvasHeight - worldRect.yMax(), worldRect.width, worldRect.height};
    }
};

// Something drawn on a canvas from its RectTransform. Graphics are drawn in
// hierarchy order and take pointer hits when raycastTarget is set.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a selectable's colour transition; multiplies color when drawn.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    // color × tint.
    Color DrawColor() const { return color * tint; }
    // The element's rectangle on the canvas (y down), axis-aligned.
    Rect CanvasRect(const UiPaint& paint) const;

    virtual void Draw(UiPaint& paint) = 0;
    // worldPoint is in canvas units, y up; the default is the element's rectangle.
    virtual bool HitTest(Vec2 worldPoint) const;
};

}  // namespace engine::ui
