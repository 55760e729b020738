#pragma once

#include "game/core/GameTypes.h"

namespace engine {
class World;
}

namespace game {

// The scene of a side mode (ColorRace, Challenge) whose game is not built
// yet: a camera over the mode's backdrop. Its main screen names the mode
// and says it is coming; the mode popup leads back to the other modes.
void BuildComingSoonScene(engine::World& world, SceneIndex scene);

}  // namespace game
