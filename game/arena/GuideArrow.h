#pragma once

#include "engine/core/Component.h"

namespace game {

// The first level's way-finding arrow: it lies at the player's feet and
// points to its parent, the guide's marker over the nearest safe platform,
// while the marker is shown. Once the player stands close to the platform
// it hides its arrow: the way is found.
class GuideArrow : public engine::Component {
public:
    static constexpr float kReachedDistance = 1.6f;  // scene units, on the ground plane
    static constexpr float kLift = 0.15f;            // above the player's feet, clear of the platform

    void LateUpdate() override;
};

}  // namespace game
