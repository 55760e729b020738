#pragma once

namespace engine {
class World;
}

namespace game {

// The "Challenge" scene's factory: the course of the shipped content (or the
// installed one), the course controller with its three cameras and the
// player template, the camera brain, the sky and the scenery around the
// course, and the controller's calls in the main screen's side-mode hooks
// and the defeat screen's revive. Also registers the challenge play screen.
void BuildChallengeScene(engine::World& world);

}  // namespace game
