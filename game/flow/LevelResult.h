#pragma once

#include "game/core/GameTypes.h"

namespace game {

// What one level came to. The mode that played it fills it in when the
// level ends; the level-end screens add the claim (reward and multiplier)
// and hand it on to the kill rank, which adds the kills to the saved data.
struct LevelResult {
    SceneIndex mode = SceneIndex::Gameplay;      // the scene whose mode was played
    LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT;  // the arena's level type; DEFAULT in a side mode
    int level = 1;                               // the arena level played (from 1)
    int kills = 0;       // knock-outs the level pays for (the falling-tiles level always pays 4)
    int reward = 0;      // money of the victory screen's claim: 100 + 10 x kills, times the multiplier
    int multiplier = 1;  // the multiplier under the needle for a multiplied claim; 1 for a plain one
};

}  // namespace game
