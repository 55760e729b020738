#pragma once

#include "engine/core/Component.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Rect.h"

namespace engine::ui {

// The root of an interface tree, or a nested canvas inside one.
//
// A root canvas (no Canvas above it) covers the whole screen: its
// RectTransform is sized to the screen in canvas units (the 1080 x 1920
// reference scaled the way Canvas2D scales it) and its world space is canvas
// units with the origin at the bottom-left corner and y growing upwards.
// Root canvases draw on their CanvasLayer in ascending sortingOrder; inside a
// canvas, later siblings draw over earlier ones. A disabled canvas draws
// nothing of its tree and takes no pointer hits there.
class Canvas : public Component {
public:
    CanvasLayer layer = CanvasLayer::Screen;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // The screen as seen by the root canvas: left 0, bottom 0, width and height in canvas units.
    Rect screenRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
