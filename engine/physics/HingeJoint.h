#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A hinge (knee, elbow, door): the body turns only about axis, within
// [minLimit, maxLimit] degrees of its rest pose when useLimits is set.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return _useLimits; }
    float minLimit() const { return _minLimit; }
    float maxLimit() const { return _maxLimit; }
    // Swapped when min > max.
    void SetLimits(float min, float max);
    void SetUseLimits(bool value);

    // The object's turn about the axis from the rest pose, degrees in
    // (-180, 180] with Quaternion::AngleAxis's sense; 0 while the joint is
    // not in the physics world.
    float angle() const;

    detail::JointSpec Spec() const override;

private:
    bool _useLimits = false;
    float _minLimit = 0;
    float _maxLimit = 0;
};

}  // namespace engine
