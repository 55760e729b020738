#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace game {

// The symbols of the race's colors. Every color in play has its own, drawn
// on each of its platforms and beside its name in the drop count-down, so
// that the race can be played by someone who sees no color at all. Each is a
// bold white shape with a dark outline, readable on a light or a dark
// platform alike.
namespace ColorSymbols {

// The symbol names content may give a color, in a fixed order.
const std::vector<std::string>& Names();
bool Knows(std::string_view symbol);
// The interface picture of a symbol ("race_symbol_star"); it is registered
// with UiSprites by RegisterPictures.
std::string PictureName(std::string_view symbol);
// The symbol painted on a square picture of that size; a blank picture for
// an unknown name.
engine::Image Paint(std::string_view symbol, int size);
// Makes every symbol's picture known to UiSprites (idempotent).
void RegisterPictures();

}  // namespace ColorSymbols

}  // namespace game
