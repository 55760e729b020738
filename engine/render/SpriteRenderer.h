#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws a picture on a quad in the world, in the object's local XY plane
// facing -Z (or turned to the camera when billboard is set). Always blended,
// drawn back to front with the other transparent surfaces; an empty sprite
// draws nothing.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    Vec2 size{1, 1};             // local units before the transform's scale
    bool preserveAspect = true;  // height = width / the sprite's aspect
    bool billboard = false;
    bool fog = true;
    int sortingOrder = 0;  // higher draws later among sprites at the same distance

    // The quad's local size after preserveAspect.
    Vec2 DrawSize() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
