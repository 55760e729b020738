#pragma once

namespace game {

class ChallengeGameController;

// Where the course meets the level flow, kept in this one place: the
// course's GameMode (init, camera turn, start, revive) leads into the
// controller, and the end of a course is reported to the flow, which opens
// the victory or the defeat screen.
namespace ChallengeFlow {

// Installs the controller's calls as the level flow's "Challenge" mode.
void Install(ChallengeGameController& controller);
// Takes them out again (the scene is going away).
void Uninstall();

// The course's end, with the value the level-end screens pay for.
void ReportWon(int killCount);
void ReportLost(int killCount);

}  // namespace ChallengeFlow

}  // namespace game
