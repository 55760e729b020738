#pragma once

namespace engine {
class World;
}

namespace game {

struct ColorRaceTrack;

// The world around the track, in the arena's look: a funfair sky, green land
// far below, floating islands along both sides with trees, tents and a big
// wheel, balloons over the course and bunting over the start.
void BuildRaceScenery(engine::World& world, const ColorRaceTrack& track);

}  // namespace game
