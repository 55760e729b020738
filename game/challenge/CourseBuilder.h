#pragma once

#include "game/challenge/ChallengeCourse.h"

namespace engine {
class World;
}

namespace game {

class ChallengeGameController;

// Builds a course in the scene: its platforms (moving and turning ones as a
// moving parent over the platform collider, all tagged "Platform"), the start gate, the checkpoint gates,
// the finish arch with its "Finish" trigger and the "Ground" trigger below.
// Fills the controller's spawn, start and end markers, its pieces and its
// checkpoints.
namespace CourseBuilder {

// The layer of every platform (what the hop test looks for).
inline constexpr int kPlatformLayer = 0;

void Build(engine::World& world, const ChallengeCourse& course, ChallengeGameController& controller);

}  // namespace CourseBuilder

}  // namespace game
