#pragma once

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
// layers and installs the arena as the level flow's "Gameplay" mode.
void BuildArenaScene(engine::World& world);

}  // namespace game
