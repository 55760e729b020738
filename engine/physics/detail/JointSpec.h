#pragma once

#include "engine/core/MathUtil.h"

namespace engine::detail {

enum class JointKind { Character, Hinge };

// Everything the physics world needs to build a joint's constraint, in the
// joint object's frame; angles in degrees.
struct JointSpec {
    JointKind kind = JointKind::Character;
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    Vec3 swingAxis{0, 1, 0};
    float lowTwistLimit = 0;
    float highTwistLimit = 0;
    float swing1Limit = 0;
    float swing2Limit = 0;
    bool useLimits = false;
    float minLimit = 0;
    float maxLimit = 0;
    bool enableCollision = false;
};

}  // namespace engine::detail
