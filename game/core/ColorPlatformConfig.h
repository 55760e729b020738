#pragma once

#include <string>

#include "game/core/ConfigTypes.h"

namespace game {

// One color of the color race: its name shown to the player, the platform
// material in that color and the color value.
struct ColorPlatformConfig {
    std::string colorName;
    MaterialId material;
    Color color;
};

}  // namespace game
