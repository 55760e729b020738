#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameController;
class Platform;

// The hazard of a bomb level, for its controller: every 2 s a bomb falls
// onto a platform not bombed yet (each at most once) and lands 2 s after it
// was placed; the platform falls, and every bot and the player within 1.5
// are blown away. The routine runs on the controller, so the controller's
// StopAllRoutines ends it; bombs already falling still land.
class BombRain {
public:
    explicit BombRain(GameController& arena) : _arena(arena) {}

    // Drops the bombs until every platform of the map has had one.
    engine::Routine Routine();

private:
    void Landed(Platform& platform);

    GameController& _arena;
};

}  // namespace game
