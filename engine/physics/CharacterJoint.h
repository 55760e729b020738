#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ragdoll joint (shoulder, hip, neck): the body turns freely within a cone
// around the twist axis (axis) and twists about it within [lowTwistLimit,
// highTwistLimit]. swing1Limit bounds the swing about swingAxis, swing2Limit
// the swing about the axis at right angles to both. Degrees; twist angles
// are the object's turn about the axis relative to the connected body.
class CharacterJoint : public Joint {
public:
    Vec3 swingAxis() const { return _swingAxis; }
    void SetSwingAxis(const Vec3& value);
    float lowTwistLimit() const { return _lowTwistLimit; }
    float highTwistLimit() const { return _highTwistLimit; }
    // Swapped when low > high.
    void SetTwistLimits(float low, float high);
    float swing1Limit() const { return _swing1Limit; }
    float swing2Limit() const { return _swing2Limit; }
    // Each clamped to [0, 180].
    void SetSwingLimits(float swing1, float swing2);

    detail::JointSpec Spec() const override;

private:
    Vec3 _swingAxis{0, 1, 0};
    float _lowTwistLimit = -20;
    float _highTwistLimit = 70;
    float _swing1Limit = 40;
    float _swing2Limit = 40;
};

}  // namespace engine
