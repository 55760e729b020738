#pragma once

#include <optional>

#include "game/core/ContentReader.h"
#include "game/core/GameContent.h"

namespace game {

// The names the themes give the arena's own pieces: each theme's scenery,
// the plate material and the picture of each of its stickers. The content
// reader cannot know them, so a misspelt one would otherwise build levels
// without a board or with blank stickers. The first unknown name, or nothing.
std::optional<ContentError> CheckArenaContent(const GameContent& content);

}  // namespace game
