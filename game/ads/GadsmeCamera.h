#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// Put beside a scene's camera: when it starts, that camera becomes the
// in-game ad SDK's camera, so the camera of a newly loaded scene is the one
// the SDK measures with.
class GadsmeCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;  // the camera on this object when not set

    void Awake() override;
    void Start() override;
};

}  // namespace game
