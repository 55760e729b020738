#pragma once

#include <string>

#include "game/core/ConfigTypes.h"

namespace game {

// One color of the color race: its name shown to the player, the platform
// material in that color, the color value (the interface's tint) and its
// symbol, the picture drawn on every platform of the color and beside its
// name, so that a player who cannot tell the colors apart still can.
struct ColorPlatformConfig {
    std::string colorName;
    MaterialId material;
    Color color;
    SpriteId symbol;
};

}  // namespace game
