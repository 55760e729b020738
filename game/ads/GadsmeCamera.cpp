/*
 * Finds its camera in Awake, so that Start can hand it to GadsmeController.
 */
#include "game/ads/GadsmeCamera.h"

#include "game/ads/GadsmeController.h"

namespace game {

void GadsmeCamera::Awake() {
    if (!cam)
        cam = GetComponent<engine::Camera>();
}

void GadsmeCamera::Start() {
    GadsmeController::SetCamera(cam.Get());
}

}  // namespace game
