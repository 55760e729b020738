#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/arena/Map.h"

namespace game {

// The map of falling-tiles levels: stacked floors of crumbling tiles, the
// player's start point and one start point per bot.
class MapBonusFall : public Map {
public:
    engine::Ref<engine::Transform> playerSpawnTrans;
    std::vector<engine::Ref<engine::Transform>> botSpawnTransList;
};

}  // namespace game
