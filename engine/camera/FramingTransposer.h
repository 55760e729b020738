#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

// The body of a virtual camera that keeps its follow target in the middle of
// the view at a set distance along the camera's own axis. It moves the
// camera, never turns it: the camera keeps the rotation its object has.
class FramingTransposer {
public:
    float cameraDistance = 10;  // along the camera's forward, scene units
    float xDamping = 1;         // seconds, per camera axis; 0 follows at once
    float yDamping = 1;
    float zDamping = 1;
    Vec3 trackedObjectOffset{0, 0, 0};  // added to the target's position, world axes

    // The camera position for this frame: from `position` towards the place
    // that frames `target`, damped in the camera's axes. Without a valid
    // previous position (the camera was just enabled) it goes there at once.
    Vec3 Apply(const Vec3& position, const Quat& rotation, const Vec3& target, float deltaTime,
               bool previousValid) const;
};

}  // namespace engine
