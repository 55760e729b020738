#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/core/GameBehaviour.h"

namespace game {

class Platform;

// The floating arena of one level: its platforms in authoring order (the
// order of every platform loop) and the palette one color is drawn from per
// level. The map template also holds the "Ground" trigger below the
// platforms and the "Fall" trigger a falling head passes.
class Map : public GameBehaviour {
public:
    std::vector<engine::Color> platformColors;
    std::vector<engine::Ref<Platform>> platforms;

    // Draws one palette index uniformly and puts that color on the material
    // of every platform's own renderer. Nothing happens with an empty palette.
    void SetRandomPlatformsColor();

    // The platforms that are still there (a crumbled tile is gone), in order.
    std::vector<Platform*> LivePlatforms() const;
};

}  // namespace game
