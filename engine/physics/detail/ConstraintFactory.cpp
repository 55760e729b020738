#include "engine/physics/detail/ConstraintFactory.h"

#include "engine/physics/detail/BulletMath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float Tiny = 1e-6f;

Vec3 UnitOr(const Vec3& direction, const Vec3& fallback) {
    const float length = glm::length(direction);
    return length > Tiny ? direction / length : fallback;
}

// Any unit vector at right angles to axis.
Vec3 Perpendicular(const Vec3& axis) {
    const Vec3 helper = std::fabs(axis.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return glm::normalize(glm::cross(axis, helper));
}

btMatrix3x3 FromColumns(const Vec3& x, const Vec3& y, const Vec3& z) {
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

float Radians(float degrees) {
    return degrees * Mathf::Deg2Rad;
}

}  // namespace

btTransform JointFrame(const JointSpec& spec, const Vec3& objectScale) {
    const Vec3 axis = UnitOr(spec.axis, Vec3{1, 0, 0});
    btMatrix3x3 basis;
    if (spec.kind == JointKind::Character) {
        Vec3 swing = spec.swingAxis - axis * glm::dot(spec.swingAxis, axis);
        swing = UnitOr(swing, Perpendicular(axis));
        basis = FromColumns(axis, swing, glm::cross(axis, swing));
    } else {
        const Vec3 across = Perpendicular(axis);
        basis = FromColumns(across, glm::cross(axis, across), axis);
    }
    return btTransform(basis, ToBullet(spec.anchor * objectScale));
}

std::unique_ptr<btTypedConstraint> BuildConstraint(const JointSpec& spec, btRigidBody& bodyA,
                                                   const btTransform& frameA, btRigidBody& bodyB,
                                                   const btTransform& frameB) {
    if (spec.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB, false);
        // Bullet measures the hinge angle the other way round.
        if (spec.useLimits)
            hinge->setLimit(-Radians(spec.maxLimit), -Radians(spec.minLimit));
        return hinge;
    }
    // Bullet limits the twist symmetrically: turn the connected side's frame to
    // the middle of [low, high] and allow half the range either way.
    const float middle = Radians((spec.lowTwistLimit + spec.highTwistLimit) * 0.5f);
    const float twistSpan = std::min(Radians((spec.highTwistLimit - spec.lowTwistLimit) * 0.5f), Mathf::Pi);
    btTransform centred = frameA;
    centred.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), middle)));
    auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, centred, frameB);
    // Bullet's first swing turns about the frame's Z axis, its second about Y (the swing axis).
    const float widest = Mathf::Pi * 0.99f;
    cone->setLimit(std::min(Radians(spec.swing2Limit), widest), std::min(Radians(spec.swing1Limit), widest),
                   twistSpan);
    return cone;
}

}  // namespace engine::detail
