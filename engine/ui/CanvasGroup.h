#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Opacity and input switch of a whole subtree. Nested groups multiply their
// alpha. alpha 0 alone still takes pointer hits; blocksRaycasts = false lets
// the pointer through every graphic below, and interactable = false makes
// every selectable below refuse input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    // Product of the alphas of every enabled group from object up to its root.
    static float AlphaAt(const GameObject& object);
    // False when an enabled group at or above object blocks no raycasts.
    static bool BlocksRaycastsAt(const GameObject& object);
    // False when an enabled group at or above object is not interactable.
    static bool InteractableAt(const GameObject& object);
};

}  // namespace engine::ui
