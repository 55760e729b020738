#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/SingletonDestroy.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

// Switches among the virtual cameras of a scene (the color race and the
// challenge): one live at a time, blended over the time asked for.
class VCamController : public SingletonDestroy<VCamController> {
public:
    engine::CameraBrain* brain = nullptr;  // the scene's camera brain (the world's when null)

    // Adds a camera to the managed list unless it is there.
    void Add(engine::VirtualCamera* camera);
    // Sets the brain's default blend time, deactivates every managed camera
    // and activates camera (adding it to the list).
    void SetActiveCam(engine::VirtualCamera* camera, float blendTime);

    const std::vector<engine::Ref<engine::VirtualCamera>>& cameras() const { return _vCams; }

private:
    std::vector<engine::Ref<engine::VirtualCamera>> _vCams;
};

}  // namespace game
