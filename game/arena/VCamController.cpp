/*
 * Keeps a list of distinct cameras and makes one live by switching their objects on and off,
 * leaving the blend to the camera brain.
 */
#include "game/arena/VCamController.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace game {

void VCamController::Add(engine::VirtualCamera* camera) {
    if (!camera)
        return;
    const bool known =
        std::any_of(_vCams.begin(), _vCams.end(), [camera](const auto& entry) { return entry == camera; });
    if (!known)
        _vCams.emplace_back(camera);
}

void VCamController::SetActiveCam(engine::VirtualCamera* camera, float blendTime) {
    engine::CameraBrain& cameras = brain ? *brain : world().System<engine::CameraBrain>();
    cameras.defaultBlend.time = blendTime;
    for (const auto& entry : _vCams) {
        if (entry)
            entry->gameObject().SetActive(false);
    }
    // With null, the managed cameras all stay off, though the blend time has already changed.
    if (!camera)
        return;
    camera->gameObject().SetActive(true);
    Add(camera);
}

}  // namespace game
