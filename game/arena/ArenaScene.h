#pragma once

#include "game/core/GameTypes.h"

namespace engine {
class World;
}

namespace game {

// The "Gameplay" scene's factory: the arena controller with its editor data
// (map, scenery, character and bomb templates, layers), the play and
// close-up virtual cameras with the camera brain and the main camera, the
// sun, sky and fog, the on-screen count-down, the level-1 marker, and the
// keys that restart a level in the window (R: the level again, N: the next
// level, B: the next kind of bonus level). Also names the arena's physics
// layers and registers the panels an arena level opens.
void BuildArenaScene(engine::World& world);

// Builds level `level` (from 1) of the given type in the arena scene that is
// loaded, opens the play screen and starts the match at once, without the
// main screen (the app's --start-level). The saved level becomes `level`
// when a game manager holds saved data, so the level's rules and the next
// level follow from it. False (logged) when no arena controller is loaded or
// the level is not a positive number.
bool StartLevelDirectly(engine::World& world, int level, LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT);

}  // namespace game
