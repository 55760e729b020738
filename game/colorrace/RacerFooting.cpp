/*
 * Tells whether a racer stands on something by casting a small box down from just above its feet.
 */
#include "game/colorrace/RacerFooting.h"

#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/arena/ArenaLayers.h"

namespace game {

namespace {
constexpr float kLift = 0.2f;
constexpr engine::Vec3 kHalfExtents{0.2f, 0.1f, 0.2f};
// Measured to the box's centre: from 0.2 above the feet it ends 0.3 below them, and its underside,
// 0.1 lower, reaches 0.4 below.
constexpr float kReach = 0.5f;
}  // namespace

bool RacerIsOnPlatform(const engine::Transform& racer) {
    const engine::LayerMask track(engine::LayerMask::DefaultRaycastLayers &
                                  ~(ArenaLayers::kPlayerMask | ArenaLayers::kBotMask));
    return engine::Physics::BoxCast(racer.position() + engine::Vec3(0, kLift, 0), kHalfExtents,
                                    engine::Vec3(0, -1, 0), engine::Quaternion::identity, kReach, track,
                                    engine::QueryTriggerInteraction::Ignore)
        .has_value();
}

}  // namespace game
