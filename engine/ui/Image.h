#pragma once

#include "engine/render/Canvas2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture or a plain colored (optionally rounded) box. A Filled image is
// cut by fillAmount along fillMethod; progress bars and timers use it.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0;       // canvas units
    bool preserveAspect = false;  // fit the sprite's aspect inside the rectangle

    float fillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    // Gives the rectangle the sprite's size in texels (nothing without a sprite).
    void SetNativeSize();

    void Draw(UiPaint& paint) override;

private:
    float _fillAmount = 1;
};

}  // namespace engine::ui
