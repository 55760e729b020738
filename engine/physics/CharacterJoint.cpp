/*
 * Holds the joint's limits in degrees, puts them in order or in range as they are set, and copies
 * them with the base joint's anchor and axis into a spec. Setters store first and call
 * JointChanged last, so a spec built from then on is complete.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/detail/JointSpec.h"

#include <algorithm>
#include <utility>

namespace engine {

void CharacterJoint::SetSwingAxis(const Vec3& value) {
    _swingAxis = value;
    JointChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    if (low > high)
        std::swap(low, high);
    _lowTwistLimit = low;
    _highTwistLimit = high;
    JointChanged();
}

// Each swing is a single magnitude, not a low and high pair: -10 becomes 0 and 200 becomes 180.
void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    _swing1Limit = std::clamp(swing1, 0.0f, 180.0f);
    _swing2Limit = std::clamp(swing2, 0.0f, 180.0f);
    JointChanged();
}

detail::JointSpec CharacterJoint::Spec() const {
    detail::JointSpec spec;
    spec.kind = detail::JointKind::Character;
    spec.anchor = anchor();
    spec.axis = axis();
    spec.swingAxis = _swingAxis;
    spec.lowTwistLimit = _lowTwistLimit;
    spec.highTwistLimit = _highTwistLimit;
    spec.swing1Limit = _swing1Limit;
    spec.swing2Limit = _swing2Limit;
    spec.enableCollision = enableCollision();
    return spec;
}

}  // namespace engine
