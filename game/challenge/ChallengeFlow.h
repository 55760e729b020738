#pragma once

namespace game {

class ChallengeGameController;

// Where the course meets the level-flow screens, kept in this one place:
// the main screen's side-mode hooks and the defeat screen's revive lead
// into the controller, and the end of a course opens the victory or the
// defeat screen.
namespace ChallengeFlow {

// Installs the controller's calls in the side-mode hooks of the "Challenge"
// scene and the defeat screen's revive.
void Install(ChallengeGameController& controller);
// Takes them out again (the scene is going away).
void Uninstall();

void ShowVictory(int killCount);
void ShowDefeat(int killCount);

}  // namespace ChallengeFlow

}  // namespace game
