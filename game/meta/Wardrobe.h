#pragma once

#include "game/core/GameData.h"
#include "game/meta/ShopButton.h"

namespace game {

// The player's skins and backpacks in the saved data: which are owned and
// which are worn. Ids outside the unlock lists are never owned.
namespace Wardrobe {

// 1 owned, 0 locked; 0 for an id the list does not hold.
int Status(const UserData& user, ShopButton::BUTTON_TYPE type, int id);
// Marks the item owned; false (nothing changed) for an id outside the enumeration.
bool Own(UserData& user, ShopButton::BUTTON_TYPE type, int id);
// Makes it the worn skin (currentSkin1) or backpack (currentBackpack).
void Wear(UserData& user, ShopButton::BUTTON_TYPE type, int id);
// Whether it is the one worn now.
bool IsWorn(const UserData& user, ShopButton::BUTTON_TYPE type, int id);

}  // namespace Wardrobe

}  // namespace game
