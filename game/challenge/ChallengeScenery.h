#pragma once

#include "game/challenge/ChallengeCourse.h"

namespace engine {
class World;
}

namespace game {

// The world around the course: a bright afternoon sky with soft fog,
// floating islands with trees and rocks on both sides of the way, clouds
// drifting below the platforms and balloons tethered along the route.
// Nothing here collides: it is only seen.
namespace ChallengeScenery {

void Build(engine::World& world, const ChallengeCourse& course);

}  // namespace ChallengeScenery

}  // namespace game
