/*
 * Empties the lists for the next frame but leaves the camera's old values in place, so hasCamera
 * is what tells whether they count.
 */
#include "engine/render/DrawList.h"

namespace engine {

void FrameDrawList::Clear() {
    hasCamera = false;
    opaque.clear();
    transparentMeshes.clear();
    sprites.clear();
    transparent.clear();
    shadows.clear();
    particles.clear();
    canvas = nullptr;
    resolutionScale = 1;
    screenshotPath.clear();
}

}  // namespace engine
