#pragma once

#include <string>
#include <vector>

#include "game/core/ConfigTypes.h"

namespace game {

// The look of an arena level: stickers, scenery, fog and the progress-bar picture.
struct ThemeConfig {
    // A sticker: the plate material and the picture on it.
    struct Sticker {
        MaterialId Material;
        SpriteId Sprite;
    };

    std::string name;  // how levels refer to the theme
    std::vector<Sticker> Stickers;
    TemplateId Background;  // the scenery placed around the arena
    Color FogColor;
    SpriteId Icon;
};

}  // namespace game
