/*
 * Runs small physics scenes and checks how a Rigidbody turns forces, explosions and moves made by
 * code into velocity and pose. Forces are handed in first and read back after Steps has run the
 * simulation. Poses go both ways: a step writes the body's pose to its transform, and a transform
 * changed by code is taken up by the next step. The tests separate dynamic, kinematic, parented,
 * interpolated and inactive bodies, as each treats such a change differently.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsScene.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

using testing_physics::ExpectNear;
using testing_physics::PhysicsScene;
using testing_physics::Step;

struct ExplosionCase {
    const char* name;
    bool boxShape;  // a 2 m box instead of a ball of radius 0.5, both at the origin
    Vec3 position;
    float radius;
    float upwards;
    ForceMode mode;
    Vec3 expectedVelocity;  // force 10 on a body of mass 2
};

void PrintTo(const ExplosionCase& c, std::ostream* out) {
    *out << c.name;
}

// PhysicsScene already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class ExplosionTest : public PhysicsScene, public testing::WithParamInterface<ExplosionCase> {};

// The formula worked by hand for each case: p is the nearest surface point
// (the centre when the explosion is inside), scale = 1 - d / radius.
// clang-format off
const ExplosionCase ExplosionCases[] = {
    // p = (0.5, 0, 0), d = 2.5, scale 0.5, straight back along -x.
    {"OutsideBallFallsOffLinearly", false, {3, 0, 0}, 5, 0, ForceMode::Impulse, {-2.5f, 0, 0}},
    {"BeyondTheRadiusDoesNothing", false, {3, 0, 0}, 2, 0, ForceMode::Impulse, {0, 0, 0}},
    {"RadiusZeroGivesFullForceAtAnyDistance", false, {40, 0, 0}, 0, 0, ForceMode::Impulse, {-5, 0, 0}},
    // Inside the ball: p is the centre, d = 0.1, scale 0.98, from the explosion to the centre.
    {"InsideUsesTheCentreOfMass", false, {0.1f, 0, 0}, 5, 0, ForceMode::Impulse, {-4.9f, 0, 0}},
    // Direction from (3, -1, 0) to p = (0.5, 0, 0): (-2.5, 1, 0) / |.|, scale 0.5.
    {"UpwardsModifierTiltsTheDirection", false, {3, 0, 0}, 5, 1, ForceMode::Impulse,
     Vec3(-2.5f, 1, 0) / std::sqrt(7.25f) * 2.5f},
    // p = (0, 1, 0) on the box's top face, d = 4, scale 0.6, pushed down away from the blast.
    {"NearestPointOfABoxFace", true, {0, 5, 0}, 10, 0, ForceMode::Impulse, {0, -3, 0}},
    // As the first case, spread over one step: dv = force * scale * dt / m.
    {"ForceModeActsOverTheStep", false, {3, 0, 0}, 5, 0, ForceMode::Force, {-2.5f * Step, 0, 0}},
};
// clang-format on

TEST_P(ExplosionTest, VelocityAfterTheStepFollowsTheFormula) {
    const ExplosionCase& c = GetParam();
    GameObject* object = Object("target", Vec3(0));
    if (c.boxShape) {
        Box(object, Vec3(2));
    } else {
        Ball(object, 0.5f);
    }
    Rigidbody* body = FloatingBody(object, 2);
    // In the first case d = 2.5 and the scale is 1 - 2.5 / 5 = 0.5, so the impulse is 10 * 0.5 = 5
    // and the body of mass 2 gains 2.5 m/s.
    body->AddExplosionForce(10, c.position, c.radius, c.upwards, c.mode);
    ExpectNear(body->velocity(), Vec3(0));  // nothing moves before the step
    Steps(1);
    // The upwards modifier lowers the explosion point for the direction only. The distance is
    // still taken from (3, 0, 0): measured from (3, -1, 0) it would be about 2.69 and the scale
    // 0.46 instead of 0.5.
    ExpectNear(body->velocity(), c.expectedVelocity);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExplosionTest, testing::ValuesIn(ExplosionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 expectedVelocity;  // force (4, 0, 0) on a body of mass 2
};

void PrintTo(const ForceCase& c, std::ostream* out) {
    *out << c.name;
}

class ForceModeTest : public PhysicsScene, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
    Rigidbody* body = FloatingBody(Object("body", Vec3(0)), 2);
    Ball(&body->gameObject());
    // Force and Acceleration act over the step and so carry a factor of Step; Impulse and
    // VelocityChange act at once. Force and Impulse are divided by the mass of 2, the other two
    // ignore it.
    body->AddForce(Vec3(4, 0, 0), GetParam().mode);
    Steps(1);
    ExpectNear(body->velocity(), GetParam().expectedVelocity);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         testing::Values(ForceCase{"Force", ForceMode::Force, {4 * Step / 2, 0, 0}},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, {4 * Step, 0, 0}},
                                         ForceCase{"Impulse", ForceMode::Impulse, {2, 0, 0}},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class RigidbodyTest : public PhysicsScene {};

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndExplosions) {
    GameObject* object = Object("platform", Vec3(0));
    Box(object);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->AddForce(Vec3(0, 100, 0), ForceMode::VelocityChange);
    // Radius 0 means no falloff, so the full force would arrive if a kinematic body took any. The
    // AddForce above uses the mode that ignores mass for the same reason.
    body->AddExplosionForce(100, Vec3(0, -2, 0), 0, 0, ForceMode::Impulse);
    Steps(5);
    ExpectNear(object->transform().position(), Vec3(0));
}

TEST_F(RigidbodyTest, GravityPullsDynamicBodiesAndWritesTheirPoseBack) {
    GameObject* object = Object("ball", Vec3(0, 10, 0));
    Ball(object);
    auto* body = object->AddComponent<Rigidbody>();
    Steps(50);  // one second of free fall
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // The exact fall is 4.905 m. Stepping the velocity before the position gives 9.81 * 0.02 *
    // 0.02 * (1 + ... + 50), about 5.003 m, so the tolerance has to leave room for nearly 0.1.
    EXPECT_NEAR(object->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
}

TEST_F(RigidbodyTest, KinematicPlatformLiftsTheBodyStandingOnIt) {
    GameObject* platform = &KinematicPlatform()->gameObject();
    GameObject* crate = Object("crate", Vec3(0, 1, 0));
    Box(crate);
    crate->AddComponent<Rigidbody>();
    // The crate must be at rest before its height is taken, or its settling would be counted as
    // part of the lift.
    Steps(20);  // settle
    const float restingHeight = crate->transform().position().y;
    for (int step = 1; step <= 25; ++step) {
        // One small move before each step lets the platform's speed be worked out as 0.02 m in
        // 0.02 s. Over 25 steps it rises the expected 0.5 m.
        platform->transform().SetPosition(Vec3(0, step * 0.02f, 0));  // rising 1 m/s, moved by code
        Steps(1);
    }
    EXPECT_NEAR(crate->transform().position().y - restingHeight, 0.5f, 0.05f);
    // The crate must really move upwards, not just be pushed out of the platform after each step,
    // which could reach the same height with no speed of its own.
    EXPECT_GT(crate->GetComponent<Rigidbody>()->velocity().y, 0.5f);
}

TEST_F(RigidbodyTest, PlatformThatJustTurnedKinematicTakesItsNewPlaceWithoutPushing) {
    GameObject* platform = Object("platform", Vec3(0, -30, 0));
    Box(platform, Vec3(4, 1, 4));
    auto* platformBody = platform->AddComponent<Rigidbody>();
    platformBody->SetUseGravity(false);
    GameObject* crate = Object("crate", Vec3(0, 0.5f, 0));
    Box(crate);
    Rigidbody* crateBody = FloatingBody(crate);
    Steps(1);
    // Brought back from far below into its place under the crate, as a dropped platform is shown again.
    platformBody->SetKinematic(true);
    // Read as ordinary kinematic motion, 29.5 m in one step would be 1475 m/s and would throw the
    // crate away. The platform's top face lands at y = 0.
    platform->transform().SetPosition(Vec3(0, -0.5f, 0));
    Steps(1);
    EXPECT_LT(glm::length(crateBody->velocity()), 0.5f);
}

TEST_F(RigidbodyTest, MovingADynamicBodyFromCodeTeleportsItAndKeepsItsVelocity) {
    GameObject* object = Object("ball", Vec3(0));
    Ball(object);
    Rigidbody* body = FloatingBody(object);
    body->SetVelocity(Vec3(1, 0, 0));
    Steps(1);
    // The jump must not turn into speed: 10 m in one step would be about 500 m/s. The step then
    // adds its usual 1 * Step to the new place.
    object->transform().SetPosition(Vec3(10, 0, 0));
    Steps(1);
    ExpectNear(object->transform().position(), Vec3(10 + Step, 0, 0));
    ExpectNear(body->velocity(), Vec3(1, 0, 0));
}

TEST_F(RigidbodyTest, BodyRidingAMovingParentTravelsWithItAndKeepsItsWorldPoseWhenAttached) {
    GameObject* carrier = Object("carrier", Vec3(5, 0, 0));
    GameObject* rider = Object("rider", Vec3(5, 1, 0));
    Ball(rider);
    FloatingBody(rider);
    Steps(1);
    // The second argument keeps the world pose, so the rider's local position becomes (0, 1, 0)
    // and it does not jump by the carrier's 5.
    rider->transform().SetParent(&carrier->transform(), true);
    ExpectNear(rider->transform().position(), Vec3(5, 1, 0));
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 0.1 take the carrier from 5 to 6. The rider has no velocity and reaches x =
        // 6 only by following its parent.
        carrier->transform().SetPosition(Vec3(5 + step * 0.1f, 0, 0));
        Steps(1);
    }
    ExpectNear(rider->transform().position(), Vec3(6, 1, 0), 1e-4f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsACharacterUprightWhenHitOffCentre) {
    GameObject* object = Object("character", Vec3(0));
    Box(object);
    Rigidbody* body = FloatingBody(object);
    body->SetFreezeRotation(true);
    // Applied at (0.5, 0.5, 0), the push along z has a turning part of (2.5, -2.5, 0), which would
    // tip a free body. Freezing takes that part away and leaves the whole push as linear velocity.
    body->AddForceAtPosition(Vec3(0, 0, 5), Vec3(0.5f, 0.5f, 0), ForceMode::Impulse);
    Steps(10);
    ExpectNear(body->angularVelocity(), Vec3(0));
    EXPECT_TRUE(Quaternion::Equal(object->transform().rotation(), Quaternion::identity));
    EXPECT_NEAR(body->velocity().z, 5, 1e-5f);
}

TEST_F(RigidbodyTest, CentreOfMassLiesAtTheCollidersVolumeCentre) {
    GameObject* object = Object("limb", Vec3(0));
    auto* box = Box(object, Vec3(1, 2, 1));
    // Moves the collider away from the object's origin. The centre of mass must follow the shape,
    // and it can be read without a step in between.
    box->SetCenter(Vec3(0, 1, 0));
    auto* body = FloatingBody(object);
    ExpectNear(body->centerOfMass(), Vec3(0, 1, 0));
    object->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // centerOfMass is in the object's own space, worldCenterOfMass in the world's. After the
    // quarter turn about z the point (0, 1, 0) lies at (-1, 0, 0), so the world value has to
    // follow a rotation that code has just set.
    ExpectNear(body->worldCenterOfMass(), object->transform().TransformPoint(Vec3(0, 1, 0)));
}

TEST_F(RigidbodyTest, InterpolatedPoseBlendsTheLastStepUntilCodeMovesTheBody) {
    GameObject* object = Object("ball", Vec3(0));
    Ball(object);
    Rigidbody* body = FloatingBody(object);
    body->SetVelocity(Vec3(1, 0, 0));
    Steps(1);
    // Alpha 0 is the pose before the last step and alpha 1 the pose after it, so drawing trails
    // the simulation by up to one step.
    ExpectNear(body->InterpolatedPose(0).position, Vec3(0));
    ExpectNear(body->InterpolatedPose(0.5f).position, Vec3(Step / 2, 0, 0));
    ExpectNear(body->InterpolatedPose(1).position, Vec3(Step, 0, 0));
    ExpectNear(body->InterpolatedPose(7).position, Vec3(Step, 0, 0));  // alpha is clamped
    object->transform().SetPosition(Vec3(3, 0, 0));
    // After a teleport both ends of the blend are the new place. Otherwise the body would be drawn
    // sliding from 0 to 3.
    ExpectNear(body->InterpolatedPose(0).position, Vec3(3, 0, 0));
}

TEST_F(RigidbodyTest, ABodyCarriedByItsParentIsDrawnOnItsWayFromTheLastStep) {
    // A rider at rest under a carrier that code moves by 1 before each step.
    GameObject* carrier = Object("carrier", Vec3(0));
    GameObject* rider = Object("rider", Vec3(0, 2, 0));
    rider->transform().SetParent(&carrier->transform());
    Ball(rider);
    Rigidbody* body = FloatingBody(rider);
    Steps(1);
    for (float x : {1.0f, 2.0f}) {
        // The rider's local position does not change here, and that is what marks the motion as
        // its parent's, to be blended rather than treated as a jump.
        carrier->transform().SetPosition(Vec3(x, 0, 0));
        Steps(1);
    }
    // Drawn like its carrier would be: from where the step before left it.
    ExpectNear(body->InterpolatedPose(0).position, Vec3(1, 2, 0));
    // Halfway between the carrier's last two places, x = 1 and x = 2. Without this a rider would
    // be drawn a step ahead of a carrier that is itself interpolated.
    ExpectNear(body->InterpolatedPose(0.5f).position, Vec3(1.5f, 2, 0));
    ExpectNear(body->InterpolatedPose(1).position, Vec3(2, 2, 0));
    // Moved itself (its place under the carrier changes), it is drawn where it is put.
    rider->transform().SetLocalPosition(Vec3(0, 5, 0));
    Steps(1);
    // At alpha 0 a blend would still show the old height, (2, 2, 0). The full new height shows
    // that the jump is not smoothed.
    ExpectNear(body->InterpolatedPose(0).position, Vec3(2, 5, 0));
}

TEST_F(RigidbodyTest, VelocitySetInFixedUpdateMovesTheBodyInThatSameFixedPass) {
    // Sets the velocity from inside the fixed pass, where game code for a moving character would
    // do it.
    struct Runner : Component {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0, 3));
        }
    };
    GameObject* object = Object("runner", Vec3(0));
    Ball(object);
    FloatingBody(object);
    auto* runner = object->AddComponent<Runner>();
    // A frame as long as one fixed step runs FixedUpdate once. The assertion comes before the
    // position check, because two passes or none would make the expected distance meaningless.
    world.StepFrame(Step);
    ASSERT_EQ(runner->steps, 1);
    // The simulation must come after FixedUpdate within the pass. The other way round, the object
    // would still be at 0 instead of 3 * 0.02 = 0.06.
    ExpectNear(object->transform().position(), Vec3(0, 0, 3 * Step));
}

TEST_F(RigidbodyTest, SettingsMadeWhileInactiveApplyWhenTheObjectWakes) {
    GameObject* object = Object("ball", Vec3(0));
    // Switched off before the collider and the body are added, so both are set up while the object
    // is inactive.
    object->SetActive(false);
    Ball(object);
    Rigidbody* body = FloatingBody(object);
    body->SetVelocity(Vec3(0, 0, 2));
    // The velocity has to be kept but not acted on while the object is inactive.
    Steps(1);
    ExpectNear(object->transform().position(), Vec3(0));
    object->SetActive(true);
    Steps(1);
    // One step of travel, 2 * 0.02 = 0.04: the time spent inactive is not made up for.
    ExpectNear(object->transform().position(), Vec3(0, 0, 2 * Step));
}

}  // namespace
}  // namespace engine
