#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class BlobShadow;
class Transform;
}  // namespace engine

namespace game {

// The soft shadow a floating platform casts on the ground far below: its
// object sits where the sun's ray through the target meets groundY, so the
// drop reads in the picture. Fades out while the target falls towards the
// ground and hides with it. Looks only: it reads poses and never touches
// the physics.
class DropShadow : public GameBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::BlobShadow> shadow;
    float groundY = -30;
    float opacity = 1;  // at the target's resting height, before the depth haze

    void Start() override;
    void LateUpdate() override;

private:
    float _restHeight = 0;  // the target's height above the ground when it starts
};

}  // namespace game
