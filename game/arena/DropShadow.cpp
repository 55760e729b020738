/*
 * Each late update carries the target's position along the sun's direction down to groundY, puts
 * the shadow there and scales its opacity by the share of the starting height that is left.
 */
#include "game/arena/DropShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderSystem.h"

namespace game {

void DropShadow::Start() {
    if (target)
        _restHeight = std::max(target->position().y - groundY, 0.01f);
}

void DropShadow::LateUpdate() {
    if (!shadow)
        return;
    const bool shown = target && target->gameObject().activeInHierarchy();
    if (shadow->enabled() != shown)
        shadow->SetEnabled(shown);
    if (!shown)
        return;
    const engine::Vec3 from = target->position();
    const engine::Vec3 sun = world().System<engine::RenderSystem>().environment().sunDirection;
    const float down = std::min(sun.y, -0.2f);  // a low sun would throw the shadow off the map
    // Ray steps to the ground: from y 0 to groundY -30 with down -0.6 gives 50, so x shifts by 50
    // times sun.x.
    const float along = (groundY - from.y) / down;
    transform().SetPosition({from.x + sun.x * along, groundY, from.z + sun.z * along});
    const float height = std::clamp((from.y - groundY) / _restHeight, 0.0f, 1.0f);
    shadow->opacity = opacity * height;
}

}  // namespace game
