/*
 * Sends the hinge's limits to the simulation through Spec and, in the other direction, reads the
 * current angle from the live Bullet constraint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/detail/JointSpec.h"
#include "engine/physics/detail/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <utility>

namespace engine {

void HingeJoint::SetLimits(float min, float max) {
    if (min > max)
        std::swap(min, max);
    _minLimit = min;
    _maxLimit = max;
    JointChanged();
}

// The limits stay stored while switched off, so switching them on again brings back the same
// range.
void HingeJoint::SetUseLimits(bool value) {
    _useLimits = value;
    JointChanged();
}

float HingeJoint::angle() const {
    if (!slot())
        return 0;
    // The downcast relies on Spec asking for a Hinge. A Bullet angle of 0.5 radians is reported as
    // about -28.6 degrees.
    auto* hinge = static_cast<btHingeConstraint*>(
        detail::Simulation::Of(*slot()).BulletConstraint(const_cast<HingeJoint&>(*this)));
    // Bullet measures the angle the other way round (see BuildConstraint).
    return hinge ? -hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

detail::JointSpec HingeJoint::Spec() const {
    detail::JointSpec spec;
    spec.kind = detail::JointKind::Hinge;
    spec.anchor = anchor();
    spec.axis = axis();
    spec.useLimits = _useLimits;
    spec.minLimit = _minLimit;
    spec.maxLimit = _maxLimit;
    spec.enableCollision = enableCollision();
    return spec;
}

}  // namespace engine
