#pragma once

#include <string_view>

namespace game {

// The kind of an arena level; not saved, passed from the game manager to the
// main screen, the play screen and the arena controller.
enum class LEVEL_TYPE : int {
    DEFAULT = 0,
    BONUS = 1,       // plain brawl with the grab pack
    BONUS_FALL = 2,  // tiles crumble under foot
    BONUS_BOMB = 3,  // a rain of bombs
};

// A scene's build index.
enum class SceneIndex : int {
    None = -1,
    Splash = 0,
    Gameplay = 1,
    ColorRace = 2,
    Challenge = 3,
};

// "Gameplay", "ColorRace", ...; "" outside the enumeration.
std::string_view SceneIndexName(SceneIndex scene);
// "DEFAULT", "BONUS", "BONUS_FALL", "BONUS_BOMB"; "" outside the enumeration.
std::string_view LevelTypeName(LEVEL_TYPE type);

}  // namespace game
