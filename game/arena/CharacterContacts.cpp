/*
 * Answers two questions that bots ask while steering: whether a tile is under the feet, and
 * whether the level is of the falling-tiles kind.
 */
#include "game/arena/CharacterContacts.h"

#include "engine/physics/Physics.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/GameController.h"

namespace game {

namespace {
const engine::Vec3 kTileRayDirection{0.5f, -1, 0.5f};
constexpr float kTileRayLength = 0.1f;
constexpr float kTileRayLift = 0.05f;
}  // namespace

bool TileBelow(const engine::Vec3& feet) {
    // Normalized, the direction's y is about -0.816, so the lift adds 0.05 / 0.816, about 0.061,
    // and the ray is about 0.161 long, ending some 0.08 below the feet.
    const engine::Vec3 direction = engine::Vector3::Normalized(kTileRayDirection);
    // Starting higher by the lift, the ray is lengthened to reach as deep.
    const float length = kTileRayLength + kTileRayLift / -direction.y;
    return engine::Physics::Raycast(feet + engine::Vec3(0, kTileRayLift, 0), direction, length,
                                    ArenaLayers::kTileMask)
        .has_value();
}

bool InFallingTilesLevel() {
    GameController* arena = GameController::Existing();
    return arena && arena->currentLevelType == LEVEL_TYPE::BONUS_FALL;
}

}  // namespace game
