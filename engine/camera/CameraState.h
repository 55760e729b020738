#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

// What a virtual camera (or a blend of two) tells the output camera: where
// it is, where it looks, and how wide.
struct CameraState {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees

    // weight 0 gives from, 1 gives to: positions and fields of view blend
    // linearly, rotations along the shorter arc.
    static CameraState Blend(const CameraState& from, const CameraState& to, float weight);
};

// Camera damping: the part of `initial` that a spring with this damping time
// (seconds to close all but 1 % of a gap) covers in deltaTime. No damping
// time covers it all; no time covers nothing.
float Damp(float initial, float dampTime, float deltaTime);

}  // namespace engine
