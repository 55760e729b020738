#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips the drawing and the pointer hits of its object's subtree to the
// object's rectangle (a scroll view's viewport, a bar's track).
class RectMask : public Component {};

}  // namespace engine::ui
