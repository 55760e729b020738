#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}  // namespace engine

namespace game {

// The state of a run that a "snapshot" record of the event log holds, for
// scripts and scenario checks to assert on. Read only: taking one changes
// nothing and draws no random numbers.
class GameSnapshot {
public:
    // The params of a snapshot record, in this key order:
    //   "scene"          the active scene's name ("" before the first load)
    //   "screen"         the current screen's panel type name, or null
    //   "popups"         the open popups' panel type names, bottom first
    //   "level"          the saved level number (null without a game manager, as below)
    //   "levelType"      "DEFAULT", "BONUS", "BONUS_FALL" or "BONUS_BOMB" of the arena, or null
    //   "money", "lifetimeKills"            from the saved user data
    //   "levelKills"     the player's knock-outs in this level, or null without a player
    //   "botsAlive"      the arena's live bot list, or null without an arena
    //   "playerPosition" [x, y, z] rounded to millimetres, or null without a player
    //   "isGameStart", "isLevelPass"        the arena's match flags, or null without an arena
    //   (the challenge's and the shop's fields), then the color race's:
    //   "announcedColor" the color race's called color (its name) until it is restored, else null
    //   "platformsDown"  the race's isPlatformFalling, or null without a race
    //   "racerZ"         the player's racer's z (millimetres), or null without one
    //   "finishZ"        the race's finish line z, or null without a race
    //   "colorRaceTrophies"                 the saved colorRaceTrophyCount
    static nlohmann::ordered_json Capture(engine::World& world);
};

}  // namespace game
