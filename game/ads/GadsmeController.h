#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace game {

// Starts the in-game advertising SDK, which places ad boards in the scene,
// and tells it which camera renders the scene. It waits for the consent step
// to be over: when ads are off then, or the consent platform rules ads out,
// the SDK is never started in this run.
class GadsmeController : public Singleton<GadsmeController> {
public:
    engine::Ref<engine::Camera> mainCam;  // the scene's main camera when not set

    // Waits for the consent step, then hands mainCam to the SDK and starts
    // it, when ads may run.
    void Start() override;

    // The SDK's camera setting: the camera that renders the scene from now on.
    static void SetCamera(engine::Camera* cam);

    bool started() const { return _started; }

private:
    engine::Routine StartWhenConsentIsResolved();

    bool _started = false;
};

}  // namespace game
