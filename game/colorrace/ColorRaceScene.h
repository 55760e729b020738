#pragma once

namespace engine {
class World;
}

namespace game {

// The "ColorRace" scene's factory: the track of the shipped content (the
// colored grid over the "Ground" floor, the start pad with the racers'
// spawns, the finish pad behind its "Finish" line), the race controller with
// its racer templates, the three virtual cameras with the camera switcher
// and the main camera, the sky, fog and scenery, the play screen's template,
// and the race's links to the level flow.
void BuildColorRaceScene(engine::World& world);

}  // namespace game
