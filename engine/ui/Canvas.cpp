/*
 * Registers a canvas with the UiSystem while it is enabled, and works out whether it is a root and
 * how large the screen is.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    for (const Transform* node = transform().parent(); node; node = node->parent()) {
        if (node->gameObject().GetComponent<Canvas>())
            return false;
    }
    return true;
}

Rect Canvas::screenRect() const {
    // The reference size serves as long as the world has no UiSystem.
    Vec2 size = Canvas2D::kReferenceSize;
    if (UiSystem* system = world().FindSystem<UiSystem>())
        size = system->canvasSize();
    return Rect{0, 0, size.x, size.y};
}

void Canvas::OnEnable() {
    world().System<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    // Looks the system up without requiring it, since there may be none to unregister from.
    if (UiSystem* system = world().FindSystem<UiSystem>())
        system->Unregister(*this);
}

}  // namespace engine::ui
