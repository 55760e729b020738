/*
 * Gives the arena's three physics layers their names in the engine.
 */
#include "game/arena/ArenaLayers.h"

#include "engine/physics/LayerMask.h"

namespace game {

void ArenaLayers::Register() {
    struct Named {
        int layer;
        const char* name;
    };
    for (const Named& entry : {Named{kTile, "Tile"}, Named{kPlayer, "Player"}, Named{kBot, "Bot"}}) {
        // A name already in place is not written again.
        if (engine::LayerMask::LayerToName(entry.layer) != entry.name)
            engine::LayerMask::SetLayerName(entry.layer, entry.name);
    }
}

}  // namespace game
