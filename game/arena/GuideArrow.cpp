/*
 * Measures the player's ground-plane way to the parent marker each frame; its length hides the
 * arrow, its direction aims it.
 */
#include "game/arena/GuideArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/Player.h"

namespace game {

void GuideArrow::LateUpdate() {
    engine::Transform* marker = transform().parent();
    const Player* player = Player::Instance.Get();
    if (!marker || !player)
        return;
    const engine::Vec3 from = player->transform().position();
    const engine::Vec3 to = marker->position();
    engine::Vec3 way{to.x - from.x, 0, to.z - from.z};
    const float distance = std::sqrt(way.x * way.x + way.z * way.z);
    const bool reached = distance < kReachedDistance;
    // Switching the children, not this object, lets the arrow return when the player strays.
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(!reached);
    // Beyond here distance is at least 1.6, so the division cannot hit zero.
    if (reached)
        return;
    transform().SetPosition({from.x, from.y + kLift, from.z});
    transform().SetForward(way / distance);
}

}  // namespace game
