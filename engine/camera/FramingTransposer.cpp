/*
 * Moves a camera towards the spot that frames its target: the error is measured and damped in
 * camera axes, then turned back into world axes.
 */
#include "engine/camera/FramingTransposer.h"

#include "engine/camera/CameraState.h"

namespace engine {

Vec3 FramingTransposer::Apply(const Vec3& position, const Quat& rotation, const Vec3& target, float deltaTime,
                              bool previousValid) const {
    Vec3 local = glm::inverse(rotation) * (target + trackedObjectOffset - position);
    // With cameraDistance 10, a target at local z 12 leaves a gap of 2, so the camera moves
    // forward.
    Vec3 gap(local.x, local.y, local.z - cameraDistance);
    if (previousValid) {
        gap = Vec3(Damp(gap.x, xDamping, deltaTime), Damp(gap.y, yDamping, deltaTime),
                   Damp(gap.z, zDamping, deltaTime));
    }
    return position + rotation * gap;
}

}  // namespace engine
