#pragma once

#include "game/core/ConfigTypes.h"
#include "game/core/GameData.h"

namespace game {

// A skin's icon; the order of ConfigManager::Skins is the unlock order.
struct SkinConfig {
    Skin ID = Skin::Default;
    SpriteId Icon;
};

// A backpack's icon.
struct BackpackConfig {
    BACKPACK ID = BACKPACK::BACKPACK1;
    SpriteId Icon;
};

}  // namespace game
