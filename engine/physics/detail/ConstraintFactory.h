#pragma once

#include "engine/physics/detail/JointSpec.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine::detail {

// The joint's frame in its own object's frame (anchor scaled with the object):
// X along the twist axis for a character joint, Z along the hinge axis for a
// hinge, the way Bullet's constraints expect them.
btTransform JointFrame(const JointSpec& spec, const Vec3& objectScale);

// The Bullet constraint of a joint between bodyA (the connected body, or the
// fixed world body) and bodyB (the joint's own body); frames are in the
// bodies' centre-of-mass frames.
std::unique_ptr<btTypedConstraint> BuildConstraint(const JointSpec& spec, btRigidBody& bodyA,
                                                   const btTransform& frameA, btRigidBody& bodyB,
                                                   const btTransform& frameB);

}  // namespace engine::detail
