#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class ColorRacePlatformController;
struct ColorRaceTrack;

// The pieces of a built track the race controller is wired to.
struct BuiltTrack {
    engine::Ref<ColorRacePlatformController> platforms;
    engine::Ref<engine::Transform> playerSpawn;
    std::vector<engine::Ref<engine::Transform>> botSpawns;
    engine::Ref<engine::Transform> finishLine;
};

// Builds the track: the grid of platforms (colorless until the grid deals,
// tops at height 0, row by row from z 0), the start pad with the spawns
// (turned to run towards +z), the finish pad with its chequered line, its
// arch and the "Finish" trigger across the track, and the "Ground" trigger
// under everything.
BuiltTrack BuildTrack(engine::World& world, const ColorRaceTrack& track);

}  // namespace game
