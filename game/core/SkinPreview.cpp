/*
 * Searches the current world afresh on each call; without a world the result is null.
 */
#include "game/core/SkinPreview.h"

#include "engine/core/World.h"

namespace game {

SkinPreview* SkinPreview::Existing() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<SkinPreview>() : nullptr;
}

}  // namespace game
