#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// How the drop under a floating play area looks.
struct AbyssLook {
    engine::Color ground;  // the land far below
    engine::Color haze;    // what the depth fades to
    engine::Color cloud;
};

// The drop under the arena, the race and the course: a far ground well below
// the platforms that the depth haze fades, and clouds drifting in between,
// so that an edge reads as an edge. Looks only: nothing here collides, and
// the layout comes from fixed patterns, never from the game's random source.
namespace Abyss {

// How far below the platforms' tops the far ground lies.
inline constexpr float kGroundDepth = 32;

// Turns the world's depth haze on for platforms whose tops are near topY,
// and builds the far ground and the clouds under root, around center (XZ)
// over a square of about spread units.
void Build(engine::Transform& root, const AbyssLook& look, const engine::Vec3& center, float topY,
           float spread);

// A soft shadow of target on the far ground (a DropShadow object under parent).
void AddShadow(engine::Transform& parent, engine::Transform& target, float radius, float groundY);

}  // namespace Abyss

}  // namespace game
