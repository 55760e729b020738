/*
 * Casts the current pointer position through the interface system and looks for a hit on the
 * interface layer.
 */
#include "game/ui/PointerHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace game {

bool PointerHandler::IsPointerOverUI() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
        return false;
    engine::ui::UiSystem& ui = world->System<engine::ui::UiSystem>();
    auto hits = ui.RaycastAll(ui.CurrentPointerPosition());
    // One hit on that layer is enough, wherever it stands in the list; no hits give false.
    return std::any_of(hits.begin(), hits.end(), [](const engine::ui::RaycastHit& hit) {
        return hit.gameObject->layer == engine::ui::kUiLayer;
    });
}

}  // namespace game
