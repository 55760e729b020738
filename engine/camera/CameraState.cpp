/*
 * Blends two camera poses by a weight and works out how much of a gap damping closes in one frame.
 */
#include "engine/camera/CameraState.h"

#include <cmath>

namespace engine {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float weight) {
    weight = Mathf::Clamp01(weight);
    return {Vector3::Lerp(from.position, to.position, weight),
            Quaternion::Slerp(from.rotation, to.rotation, weight),
            Mathf::Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

float Damp(float initial, float dampTime, float deltaTime) {
    constexpr float kEpsilon = 1e-4f;
    if (dampTime < kEpsilon || std::fabs(initial) < kEpsilon)
        return initial;
    if (deltaTime < kEpsilon)
        return 0;
    // The decay leaves 1 % after dampTime: an initial of 10 with dampTime 1 and deltaTime 0.5
    // returns 9.
    const float decay = -Mathf::Log(0.01f) / dampTime;
    return initial * (1 - Mathf::Exp(-decay * deltaTime));
}

}  // namespace engine
