#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "game/core/GameData.h"
#include "game/core/SkinConfig.h"

namespace game {

// The pictures of the skins and backpacks, painted by code like the other
// icons: each skin as its character's head and shoulders in the skin's
// colors with what makes it recognisable (ears, horns, hats, masks), each
// backpack as the thing itself. The shop, the reward panels and the unlock
// popups show them under the names the skin and backpack configurations
// give (SkinConfig::Icon, BackpackConfig::Icon).
namespace ItemIcons {

engine::Image PaintSkin(Skin skin, int size = 128);
engine::Image PaintBackpack(BACKPACK backpack, int size = 128);

// Registers every configured item's picture with the interface's sprites
// under its Icon name; safe to call again (the pictures are replaced).
void Register(const std::vector<SkinConfig>& skins, const std::vector<BackpackConfig>& backpacks);

}  // namespace ItemIcons

}  // namespace game
