#pragma once

#include "game/core/GameData.h"
#include "game/core/GameTypes.h"

namespace game {

// A won level's figures, as the personal bests count them.
struct LevelFigures {
    SceneIndex mode = SceneIndex::None;          // None: nothing to record
    LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT;  // the arena's level type
    int kills = 0;                               // the player's knock-outs in an arena level
    float seconds = 0;                           // game seconds from the start to the finish
    int livesLost = 0;                           // lives the challenge cost
};

// Which records a level beat.
struct BestNews {
    bool kills = false;      // most knock-outs in one arena level
    bool time = false;       // the fastest color race or challenge course
    bool livesLost = false;  // the fewest lives lost on the challenge
    bool any() const { return kills || time || livesLost; }
};

// The player's personal bests, kept in the save data: most knock-outs in one
// arena level (the falling-tiles level, which pays a fixed count, is left
// out), the fastest color race, the fastest challenge course and the fewest
// lives lost on it. Only a strictly better figure replaces a record.
namespace PersonalBests {

// Keeps in user whatever the level beat and says what. Times are kept to the millisecond.
BestNews Record(UserData& user, const LevelFigures& figures);

}  // namespace PersonalBests

}  // namespace game
