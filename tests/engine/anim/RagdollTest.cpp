/*
 * Checks how a humanoid changes between animated and limp. The fixture sets a ground box under a
 * character that starts in the air and keeps its rig, Ragdoll and Animator. SetRagdoll hands the
 * bones from the animator to physics and back, so the tests look at both sides of the switch and
 * let Frames run the world in between.
 */
#include "engine/anim/Ragdoll.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() {
        GameObject* ground = world.CreateGameObject("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the
        // falling body is measured against.
        ground->transform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vec3(20, 1, 20));

        character = world.CreateGameObject("Bot");
        character->transform().SetPosition(Vec3(0, 1.5f, 0));  // knocked into the air
        GameObject* rigObject = BuildHumanoidRig(&character->transform());
        rig = rigObject->GetComponent<CharacterRig>();
        ragdoll = rigObject->GetComponent<Ragdoll>();
        animator = rigObject->GetComponent<Animator>();
        hips = rig->rootBone();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world.StepFrame(0.02);
    }

    World world;
    GameObject* character = nullptr;
    CharacterRig* rig = nullptr;
    Ragdoll* ragdoll = nullptr;
    Animator* animator = nullptr;
    Transform* hips = nullptr;
};

TEST_F(RagdollTest, StandingLimbsAreKinematicWithTheirCollidersOff) {
    ASSERT_TRUE(ragdoll->isBuilt());
    EXPECT_EQ(ragdoll->bodies().size(), rig->bones().size());
    EXPECT_EQ(ragdoll->joints().size(),
              rig->bones().size() - 1);  // every bone but the hips hangs on its parent
    for (Rigidbody* body : ragdoll->bodies())
        EXPECT_TRUE(body->isKinematic());
    for (Collider* collider : ragdoll->colliders())
        EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(ragdoll->isRagdoll());
    EXPECT_TRUE(animator->enabled());
}

TEST_F(RagdollTest, LimpBodyFallsInOnePieceAndStandingRestoresTheRestPose) {
    // Taken before going limp, because physics moves the hips' local transform from then on.
    Vec3 restPosition = hips->localPosition();
    Quat restRotation = hips->localRotation();
    float startHeight = hips->position().y;
    ragdoll->SetRagdoll(true);
    EXPECT_FALSE(animator->enabled());
    for (Rigidbody* body : ragdoll->bodies())
        EXPECT_FALSE(body->isKinematic());
    for (Collider* collider : ragdoll->colliders())
        EXPECT_TRUE(collider->enabled());

    // Two seconds of world time, enough to fall from 1.5 and come to lie.
    Frames(100);
    EXPECT_LT(hips->position().y, startHeight - 1);  // down on the ground
    EXPECT_GT(hips->position().y, 0);                // and not through it
    // The joints hold: each forearm and shin still starts where its parent segment ends.
    for (const RigBone& bone : rig->bones()) {
        // The root has no parent bone and so no joint to check.
        if (bone.parent < 0)
            continue;
        const RigBone& parent = rig->bones()[bone.parent];
        // A bone's rest position is given in its parent's space, so the parent's current transform
        // shows where the bone should be attached. The 0.05 allowed below leaves room for joints
        // that give a little.
        Vec3 socket = parent.transform->TransformPoint(bone.restPosition);
        SCOPED_TRACE(bone.name);
        EXPECT_LT(Vector3::Distance(socket, bone.transform->position()), 0.05f);
    }
    // The hips have left their place under the character, so the comparison after standing up
    // proves that they were put back.
    EXPECT_GT(Vector3::Distance(hips->localPosition(), restPosition), 0.5f);

    ragdoll->SetRagdoll(false);
    // Checked before another frame runs: SetRagdoll itself must restore the pose, without waiting
    // for the animator.
    EXPECT_EQ(hips->localPosition(), restPosition);
    EXPECT_TRUE(Quaternion::Equal(hips->localRotation(), restRotation));
    for (const RigBone& bone : rig->bones()) {
        SCOPED_TRACE(bone.name);
        EXPECT_TRUE(Quaternion::Equal(bone.transform->localRotation(), bone.restRotation));
    }
    EXPECT_TRUE(animator->enabled());
    for (Rigidbody* body : ragdoll->bodies())
        EXPECT_TRUE(body->isKinematic());

    // Kinematic again, the limbs follow the animated bones instead of falling.
    Frames(50);
    // A body that was still falling would drop far more than 0.05 in this second; the tolerance
    // leaves room for the idle motion.
    EXPECT_NEAR(hips->localPosition().y, restPosition.y, 0.05f);
}

}  // namespace
}  // namespace engine
