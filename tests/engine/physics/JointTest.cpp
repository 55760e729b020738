/*
 * Checks that hinge and character joints hold their anchors together, keep to their angle limits
 * and switch off contact between the bodies they join. Each test builds bodies with the
 * PhysicsScene helpers, sets up the joint before the first step, then steps the world and measures
 * the resulting poses. Tests that loop over two cases keep both in one world, so they place them
 * far enough apart not to touch.
 */
#include "PhysicsScene.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using testing_physics::ContactLog;
using testing_physics::PhysicsScene;

// The turn of q about a unit axis (its twist part), in degrees.
float TwistDegrees(const Quat& q, const Vec3& axis) {
    // A turn by angle a about the axis stores sin(a/2) along it and cos(a/2) in w, so atan2 gives
    // half the angle. For 30 degrees about Z, q.z is 0.259 and q.w is 0.966, which gives 15
    // degrees, doubled to 30. The result is signed, which the tests of lower limits need.
    return 2 * std::atan2(glm::dot(Vec3(q.x, q.y, q.z), axis), q.w) * Mathf::Rad2Deg;
}

class JointTest : public PhysicsScene {
protected:
    // A 1 m rod along Y whose top end is the joint's anchor.
    GameObject* Rod(const char* name, const Vec3& position) {
        GameObject* rod = Object(name, position);
        // The size is in full lengths, so the ends lie 0.5 above and below the centre, matching
        // the anchors the tests set at (0, 0.5, 0).
        Box(rod, Vec3(0.2f, 1, 0.2f));
        rod->AddComponent<Rigidbody>();
        return rod;
    }
};

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxisAndReportsTheAngle) {
    GameObject* rod = Rod("rod", Vec3(0, 5, 0));
    auto* hinge = rod->AddComponent<HingeJoint>();
    hinge->SetAnchor(Vec3(0, 0.5f, 0));
    hinge->SetAxis(Vec3(0, 0, 1));
    auto* body = rod->GetComponent<Rigidbody>();
    body->SetAngularVelocity(Vec3(0.5f, 2, 3));  // the parts about X and Y are held back
    Steps(10);
    const Quat rotation = rod->transform().rotation();
    // The rod starts unrotated, so its world twist about Z can be compared directly with the angle
    // the hinge reports.
    EXPECT_NEAR(TwistDegrees(rotation, Vec3(0, 0, 1)), hinge->angle(), 0.5f);
    EXPECT_GT(hinge->angle(), 5.0f);
    // The hinge axis must still map onto itself. Any turn about X or Y would tilt it away from
    // world Z.
    EXPECT_NEAR(glm::length(rotation * Vec3(0, 0, 1) - Vec3(0, 0, 1)), 0, 0.01f);
    // No body is connected, so the anchor has to stay at its starting place in the world: centre
    // height 5 plus 0.5.
    EXPECT_NEAR(glm::length(rod->transform().TransformPoint(Vec3(0, 0.5f, 0)) - Vec3(0, 5.5f, 0)), 0, 0.01f);
}

TEST_F(JointTest, HingeLimitsHoldBothWays) {
    for (const float spin : {8.0f, -8.0f}) {
        SCOPED_TRACE(spin);
        // The spin doubles as the X position, which puts the two rods 16 apart. The first one goes
        // on being simulated during the second pass.
        GameObject* rod = Rod("rod", Vec3(spin, 5, 0));
        auto* hinge = rod->AddComponent<HingeJoint>();
        hinge->SetAnchor(Vec3(0, 0.5f, 0));
        hinge->SetAxis(Vec3(0, 0, 1));
        hinge->SetUseLimits(true);
        hinge->SetLimits(-10, 30);
        rod->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3(0, 0, spin));
        float lowest = 0, highest = 0;
        for (int step = 0; step < 50; ++step) {
            // Stepping singly catches the furthest overshoot, which a look at the final pose alone
            // would miss.
            Steps(1);
            lowest = std::min(lowest, hinge->angle());
            highest = std::max(highest, hinge->angle());
        }
        EXPECT_GT(lowest, -10 - 3.0f);
        EXPECT_LT(highest, 30 + 3.0f);
        // Also proves that the limit was reached, since a rod that hardly moved would pass the two
        // checks above. With spin 8 the peak must lie between 25 and 33 degrees, with spin -8
        // between -13 and -7.
        EXPECT_GT(spin > 0 ? highest : -lowest, spin > 0 ? 25.0f : 7.0f);
    }
}

TEST_F(JointTest, CharacterJointTwistStaysWithinItsUnevenLimits) {
    for (const float spin : {4.0f, -4.0f}) {
        SCOPED_TRACE(spin);
        GameObject* shoulder = Object("shoulder", Vec3(spin, 5, 0));
        Box(shoulder, Vec3(0.4f));
        shoulder->AddComponent<Rigidbody>()->SetKinematic(true);
        // The arm's near end just meets the shoulder's face: for spin 4 the shoulder reaches x =
        // 4.2 and the arm, centred at 4.7 with half length 0.5, begins there. The anchor at local
        // x = -0.5 is that same point.
        GameObject* arm = Object("arm", Vec3(spin + 0.7f, 5, 0));
        Box(arm, Vec3(1, 0.2f, 0.2f));
        FloatingBody(arm)->SetAngularVelocity(Vec3(spin, 0, 0));  // spun about its own length
        auto* joint = arm->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(shoulder->GetComponent<Rigidbody>());
        joint->SetAnchor(Vec3(-0.5f, 0, 0));
        joint->SetAxis(Vec3(1, 0, 0));
        joint->SetTwistLimits(-10, 40);
        float lowest = 0, highest = 0;
        for (int step = 0; step < 40; ++step) {
            Steps(1);
            // The shoulder is kinematic and never turned, so the arm's world twist is also its
            // twist relative to the shoulder.
            const float twist = TwistDegrees(arm->transform().rotation(), Vec3(1, 0, 0));
            lowest = std::min(lowest, twist);
            highest = std::max(highest, twist);
        }
        EXPECT_GT(lowest, -10 - 5.0f);
        EXPECT_LT(highest, 40 + 5.0f);
        EXPECT_GT(spin > 0 ? highest : -lowest, spin > 0 ? 35.0f : 8.0f);
    }
}

TEST_F(JointTest, RagdollChainHoldsTogetherWhenItsLimbsTurnDynamic) {
    GameObject* ground = Object("ground", Vec3(0, -0.5f, 0));
    Box(ground, Vec3(20, 1, 20));
    // Three rods hanging one below the other, first standing (kinematic) as an animated character's limbs.
    GameObject* rods[3];
    for (int index = 0; index < 3; ++index) {
        rods[index] = Rod("limb", Vec3(0, 4.5f - index, 0));
        rods[index]->GetComponent<Rigidbody>()->SetKinematic(true);
        auto* joint = rods[index]->AddComponent<CharacterJoint>();
        joint->SetAnchor(Vec3(0, 0.5f, 0));
        joint->SetAxis(Vec3(0, -1, 0));
        joint->SetSwingLimits(60, 60);
        // The top rod stays without a connected body, and its anchor is later expected to remain
        // at (0, 5, 0) in the world.
        if (index > 0)
            joint->SetConnectedBody(rods[index - 1]->GetComponent<Rigidbody>());
    }
    Steps(5);
    for (GameObject* rod : rods) {
        auto* body = rod->GetComponent<Rigidbody>();
        // Each limb turns dynamic before it gets its impulse. No step runs inside this loop, so
        // the whole chain is released in the same step.
        body->SetKinematic(false);
        body->AddExplosionForce(30, Vec3(-2, 3, 0), 10, 0.5f, ForceMode::Impulse);
    }
    Steps(150);
    EXPECT_NEAR(glm::length(rods[0]->transform().TransformPoint(Vec3(0, 0.5f, 0)) - Vec3(0, 5, 0)), 0, 0.02f);
    for (int index = 1; index < 3; ++index) {
        const Vec3 top = rods[index]->transform().TransformPoint(Vec3(0, 0.5f, 0));
        // Both points start at the same height, for instance y = 4 between rods 0 and 1, and must
        // still agree within 0.02 after three seconds of swinging.
        const Vec3 bottomOfAbove = rods[index - 1]->transform().TransformPoint(Vec3(0, -0.5f, 0));
        EXPECT_NEAR(glm::length(top - bottomOfAbove), 0, 0.02f) << "joint " << index;
    }
}

TEST_F(JointTest, JoinedBodiesPassThroughEachOtherUnlessCollisionIsEnabled) {
    for (const bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        GameObject* first = Object("first", Vec3(enable ? 10.0f : 0.0f, 0, 0));
        Box(first);
        FloatingBody(first);
        auto* log = first->AddComponent<ContactLog>();
        // Unit boxes placed 0.5 apart overlap from the start, so without the joint's filter a
        // contact would be reported.
        GameObject* second = Object("second", first->transform().position() + Vec3(0.5f, 0, 0));
        Box(second);
        FloatingBody(second);
        auto* joint = second->AddComponent<HingeJoint>();
        joint->SetConnectedBody(first->GetComponent<Rigidbody>());
        joint->SetEnableCollision(enable);
        Steps(2);
        // Two steps were run, so a count of 1 also shows that a lasting contact is entered once
        // and not again on the second step.
        EXPECT_EQ(log->Count("CollisionEnter"), enable ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
