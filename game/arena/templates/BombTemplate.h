#pragma once

#include "engine/core/World.h"

namespace game {

// The falling bomb: a round black bomb with a lit fuse hanging high above
// its origin (hidden until it drops), a shadow on the platform where it will
// land, and an explosion effect that removes itself when it is over.
engine::Template BombTemplate();

// The height above the landing point the bomb drops from: high enough to be
// seen coming, low enough to stay well under the play camera.
inline constexpr float kBombDropHeight = 6;
// A bomb is placed at a platform's centre; it lands on its top, this much higher.
inline constexpr float kBombLandingLift = 0.35f;

}  // namespace game
