#pragma once

#include <vector>

#include "engine/core/World.h"
#include "game/core/LevelConfig.h"

namespace game {

// The arena's map templates. Every map floats with its platform tops at
// y = 0 (the player starts on the platform at the origin), the "Fall"
// trigger some units below and the "Ground" trigger under that.
namespace MapTemplates {

// The template of a map layout.
engine::Template Get(MapType type);
// Every layout in MapType order (the arena controller's mapTemplates).
std::vector<engine::Template> All();
// The falling-tiles map: three stacked floors of crumbling hexagonal tiles
// on the tile layer, the player's start in the middle of the top floor and
// one start per bot around it.
engine::Template BonusFall();

// The number of bot start points of the falling-tiles map.
inline constexpr int kBonusFallBots = 8;

}  // namespace MapTemplates

}  // namespace game
