#pragma once

#include <string_view>

#include "game/core/GameData.h"

namespace game {

// The pictures of the prizes the wheel, the daily row and the reward panel
// show: a skin or a backpack as its configured icon, or a gift box while no
// picture of that name is registered.
namespace PrizePictures {

std::string_view Skin(game::Skin id);
std::string_view Backpack(BACKPACK id);

}  // namespace PrizePictures

}  // namespace game
