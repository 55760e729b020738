#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/arena/Platform.h"

namespace engine {
class HighlightEffect;
struct Material;
}  // namespace engine

namespace game {

// A crumbling hexagonal tile of the falling-tiles map (layer 8, tagged
// "Platform"). The first touch during a running match starts Disappear: the
// tile sinks 0.1 in 0.2 s, flashes after 0.3 s and is destroyed 0.8 s after
// the touch, unless the match ended meanwhile.
class MiniPlatform : public Platform {
public:
    engine::Ref<engine::HighlightEffect> flashEffect;   // full overlay while the tile is about to go
    std::shared_ptr<engine::Material> graphicMaterial;  // the tile's own look
    bool disappear = false;                             // crumbling has started

    // Keeps no start pose: disappear := false and the tile takes graphicMaterial.
    void Awake() override;

    // Started by the character standing on the tile (on the character).
    // A second start, or one after the match ended, ends at once.
    engine::Routine Disappear();
};

}  // namespace game
