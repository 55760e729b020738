/*
 * Checks the humanoid rig together with the controllers and motions that drive it. The fixture
 * builds a character in a world and keeps its CharacterRig and Animator. State tests set
 * parameters, let Run step the animator and read the state's name. Motion tests skip the state
 * machine and call CharacterMotions with a MotionContext of their own, comparing the poses it
 * fills in. The remaining tests read the bone transforms, to check the built skeleton, the
 * restored rest pose and the head's look-at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterAnimations.h"
#include "engine/anim/CharacterMotions.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

class CharacterRigTest : public ::testing::Test {
protected:
    CharacterRigTest() {
        character = world.CreateGameObject("Character");
        rigObject = BuildHumanoidRig(&character->transform());
        rig = rigObject->GetComponent<CharacterRig>();
        animator = rigObject->GetComponent<Animator>();
    }

    // Steps until the time is covered, so a part of a frame counts as a whole one, and rounding in
    // the float sum can add one more. Run(kFrame) is exactly one step. Tests with longer runs
    // therefore leave some slack around the moment they check.
    void Run(float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += kFrame)
            animator->Evaluate(kFrame);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    // Looks the bone up by its name and dereferences the result, so it is meant for bones the rig
    // is known to have.
    Transform& Bone(HumanBone bone) const { return *rig->GetBone(HumanBoneName(bone)); }

    World world;
    GameObject* character = nullptr;
    GameObject* rigObject = nullptr;
    CharacterRig* rig = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CharacterRigTest, BuildsTheNamedBoneTreeStandingOnTheOrigin) {
    struct Case {
        HumanBone bone;
        const char* parent;
    };
    const Case cases[] = {
        {HumanBone::Hips, "Rig"},
        {HumanBone::Spine, "Hips"},
        {HumanBone::Head, "Spine"},
        {HumanBone::UpperArmL, "Spine"},
        {HumanBone::LowerArmL, "UpperArm.L"},
        {HumanBone::UpperArmR, "Spine"},
        {HumanBone::LowerArmR, "UpperArm.R"},
        {HumanBone::UpperLegL, "Hips"},
        {HumanBone::LowerLegL, "UpperLeg.L"},
        {HumanBone::UpperLegR, "Hips"},
        {HumanBone::LowerLegR, "UpperLeg.R"},
    };
    ASSERT_EQ(rig->bones().size(), static_cast<std::size_t>(kHumanBoneCount));
    for (const Case& test : cases) {
        SCOPED_TRACE(HumanBoneName(test.bone));
        // A bone's index in the rig has to equal its enum value, because poses are indexed by
        // HumanBone, as RunStrideGrowsWithSpeed does for the legs.
        EXPECT_EQ(rig->FindBone(HumanBoneName(test.bone)), static_cast<int>(test.bone));
        EXPECT_EQ(Bone(test.bone).parent()->gameObject().name, test.parent);
    }
    EXPECT_EQ(rig->rootBone(), &Bone(HumanBone::Hips));

    // The soles touch the ground and the top of the head is the rig's height.
    float lowest = 1e9f, highest = -1e9f;
    for (const RigBone& bone : rig->bones()) {
        // The part's centre is given in the bone's own space. Half its height is added in world
        // space without turning it, which fits because the rig stands unposed here and its bones
        // are upright.
        Vec3 center = bone.transform->TransformPoint(bone.part.center);
        lowest = std::min(lowest, center.y - 0.5f * bone.part.size.y);
        highest = std::max(highest, center.y + 0.5f * bone.part.size.y);
    }
    EXPECT_NEAR(lowest, 0, 1e-4f);
    EXPECT_NEAR(highest, rig->height, 1e-4f);
    EXPECT_GT(rig->height, 1.6f);
    EXPECT_LT(rig->height, 1.8f);

    EXPECT_EQ(rig->GetAttachment(RigPoint::Hat)->parent(), &Bone(HumanBone::Head));
    // The hat point sits on top of the head, so its height must agree with the one measured from
    // the parts above.
    EXPECT_NEAR(rig->GetAttachment(RigPoint::Hat)->position().y, rig->height, 1e-4f);
    EXPECT_EQ(rig->GetAttachment(RigPoint::Back)->parent(), &Bone(HumanBone::Spine));
    EXPECT_LT(rig->GetAttachment(RigPoint::Back)->position().z, 0);  // behind the chest
    EXPECT_EQ(rig->GetAttachment(RigPoint::HandR)->parent(), &Bone(HumanBone::LowerArmR));
    EXPECT_GT(rig->GetAttachment(RigPoint::HandR)->position().x, 0);  // right is +X
    EXPECT_EQ(rig->GetAttachment("Nowhere"), nullptr);
}

TEST_F(CharacterRigTest, ParametersDriveTheCharacterStates) {
    ASSERT_TRUE(CharacterAnimatorController()->Validate());
    struct Step {
        // Speed picks the group of states: above 0 runs whatever the other values are, 0 stands in
        // the idle that RandomPose names, and -1 shows the dance that Dancing names.
        float speed, randomPose, dancing;
        const char* expected;
    };
    // Each step holds its values for half a second; the game sets them in this order.
    const Step steps[] = {
        {0, 0, 0, "Idle"},           {1, 3, 0, "Run"},
        {0.5f, 3, 0, "Run"},         {0, 3, 0, "Idle Pose 3"},
        {0, 5, 0, "Idle Pose 5"},    {-1, 5, 4, "Twist Dancing"},
        {-1, 5, 0, "Salsa Dancing"}, {-1, 5, -1, "Backpack Preview"},
        {-1, 5, 6, "Wave Dancing"},  {0, 0, 6, "Idle"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expected);
        animator->SetFloat("Speed", step.speed);
        animator->SetFloat("RandomPose", step.randomPose);
        animator->SetFloat("Dancing", step.dancing);
        // Half a second leaves time for the blend out of the previous state, so the name read next
        // is the settled one.
        Run(0.5f);
        EXPECT_EQ(State(), step.expected);
    }
}

TEST_F(CharacterRigTest, JumpTriggerPlaysJumpThenFallThenStandsAgain) {
    Run(0.1f);
    animator->SetTrigger("Jump");
    Run(kFrame);
    // One frame is enough for the trigger to be taken, and the state's name is already that of the
    // jump while it may still be blending in.
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    Run(CharacterMotions::kJumpLength);
    EXPECT_EQ(State(), "Fall");
    // The extra 0.3 s gives the way from the fall back to standing time to finish.
    Run(CharacterMotions::kFallLength + 0.3f);
    EXPECT_EQ(State(), "Idle");
}

// The largest angle any bone is turned away from rest.
float LargestTurn(const SkeletonPose& pose) {
    float largest = 0;
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        largest = std::max(largest, Quaternion::Angle(Quaternion::identity, pose[bone].rotation));
    }
    return largest;
}

// Adds up the turn of each bone in degrees and its shift times 100, so a shift of 0.01 weighs as
// much as one degree. The poses must have the same number of bones, as the loop counts by the
// first.
float PoseDistance(const SkeletonPose& a, const SkeletonPose& b) {
    float total = 0;
    for (std::size_t bone = 0; bone < a.size(); ++bone) {
        total += Quaternion::Angle(a[bone].rotation, b[bone].rotation);
        total += 100 * Vector3::Distance(a[bone].offset, b[bone].offset);
    }
    return total;
}

SkeletonPose DancePose(const Animator& animator, int dance, float normalizedTime) {
    SkeletonPose pose(kHumanBoneCount);
    // The last value is the time in seconds that goes with the normalized one, here for a loop of
    // two seconds: 0.3 is passed with 0.6.
    CharacterMotions::Dance(dance, MotionContext{animator, normalizedTime, normalizedTime * 2}, pose);
    return pose;
}

TEST_F(CharacterRigTest, EveryDanceMovesAndNoTwoDancesLookAlike) {
    const float moments[] = {0, 0.125f, 0.3f, 0.55f, 0.8f};
    for (int dance = 0; dance < CharacterMotions::kDanceCount; ++dance) {
        SCOPED_TRACE(CharacterMotions::DanceStateName(dance));
        // Sums the change between neighbouring moments, four spans from five samples. A held pose
        // would add up to 0.
        float travel = 0;
        for (std::size_t moment = 1; moment < std::size(moments); ++moment) {
            travel += PoseDistance(DancePose(*animator, dance, moments[moment - 1]),
                                   DancePose(*animator, dance, moments[moment]));
        }
        EXPECT_GT(travel, 150) << "a dance should move, not hold a pose";
        // Starting after the current dance compares each pair once: three dances would give 0-1,
        // 0-2 and 1-2. Both are sampled at the same moments, so the sum shows different poses and
        // not a shift in time.
        for (int other = dance + 1; other < CharacterMotions::kDanceCount; ++other) {
            float difference = 0;
            for (float moment : moments) {
                difference +=
                    PoseDistance(DancePose(*animator, dance, moment), DancePose(*animator, other, moment));
            }
            EXPECT_GT(difference, 400) << "too close to " << CharacterMotions::DanceStateName(other);
        }
    }
}

TEST_F(CharacterRigTest, RunStrideGrowsWithSpeed) {
    // Below any angle, so that speed 0 passes the first comparison even if the legs don't swing at
    // all.
    float previous = -1;
    for (float speed : {0.0f, 0.3f, 0.6f, 1.0f}) {
        SCOPED_TRACE(speed);
        animator->SetFloat("Speed", speed);
        float widest = 0;
        for (float moment = 0; moment < 1; moment += 0.05f) {
            SkeletonPose pose(kHumanBoneCount);
            // The motion reads Speed from the animator in the context, so setting the parameter is
            // enough and no Evaluate is needed.
            CharacterMotions::Run(MotionContext{*animator, moment, moment * CharacterMotions::kRunLength},
                                  pose);
            // Keeps the widest angle between the thighs over one loop, because a single moment
            // could catch the legs passing each other.
            widest =
                std::max(widest, Quaternion::Angle(pose[static_cast<int>(HumanBone::UpperLegR)].rotation,
                                                   pose[static_cast<int>(HumanBone::UpperLegL)].rotation));
        }
        EXPECT_GT(widest, previous);
        previous = widest;
    }
    EXPECT_GT(previous, 60);  // a full stride swings the legs far apart
}

TEST_F(CharacterRigTest, RestoringThePoseUndoesAnimation) {
    animator->SetFloat("Speed", -1);
    animator->SetFloat("Dancing", 1);
    Run(0.7f);
    SkeletonPose animated(kHumanBoneCount);
    for (std::size_t bone = 0; bone < rig->bones().size(); ++bone) {
        // Taking the rest rotation off leaves the turn away from rest, which is what LargestTurn
        // measures. The raw local rotation would also count how the bone is built.
        animated[bone].rotation =
            glm::inverse(rig->bones()[bone].restRotation) * rig->bones()[bone].transform->localRotation();
    }
    // Makes sure the dance has really moved the bones; otherwise the checks after RestorePose
    // would pass without it doing anything.
    ASSERT_GT(LargestTurn(animated), 20);
    rig->RestorePose();
    for (const RigBone& bone : rig->bones()) {
        SCOPED_TRACE(bone.name);
        EXPECT_EQ(bone.transform->localPosition(), bone.restPosition);
        EXPECT_TRUE(Quaternion::Equal(bone.transform->localRotation(), bone.restRotation));
    }
}

TEST_F(CharacterRigTest, LookAtTurnsTheHeadTowardsTheTargetWithinTheClamp) {
    struct Case {
        float clamp;
        float targetYaw;    // degrees to the right of the character's forward
        float expectedYaw;  // of the head, when the head alone looks
    };
    // The expected yaws fit a limit of 180 * (1 - clamp) degrees: 0.5 allows 90, so 60 is reached
    // and 120 stops at 90, 0 allows the full 120, and 1 keeps the head straight.
    for (Case test : {Case{0.5f, 60, 60}, Case{0.5f, 120, 90}, Case{0, 120, 120}, Case{1, 60, 0}}) {
        SCOPED_TRACE(testing::Message() << "clamp " << test.clamp << " target " << test.targetYaw);
        // The listener added below holds this round's target by reference, so it must be removed
        // before the animator runs in the next round.
        animator->onAnimatorIK.RemoveAll();
        Transform& head = Bone(HumanBone::Head);
        Vec3 eye = head.position();
        float radians = test.targetYaw * Mathf::Deg2Rad;
        // Three units from the head and level with it, so the look needs yaw alone. Forward is +Z
        // and right is +X: a yaw of 60 puts the target about 2.6 to the right and 1.5 ahead.
        Vec3 target = eye + 3.0f * Vec3(std::sin(radians), 0, std::cos(radians));
        animator->onAnimatorIK.Add(animator, 0, [&, test](int) {
            // Full weight on the head and none on body or eyes, so the head's own yaw can be
            // compared with the target's.
            animator->SetLookAtWeight(1, 0, 1, 0, test.clamp);
            animator->SetLookAtPosition(target);
        });
        Run(kFrame);
        Vec3 forward = head.forward();
        float yaw = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
        EXPECT_NEAR(yaw, test.expectedYaw, 3);  // the idle breath nods the head a little
    }
    // Weights are set anew every pass: a pass without a listener looks straight ahead again.
    animator->onAnimatorIK.RemoveAll();
    Run(kFrame);
    EXPECT_NEAR(
        std::atan2(Bone(HumanBone::Head).forward().x, Bone(HumanBone::Head).forward().z) * Mathf::Rad2Deg, 0,
        8);
}

TEST_F(CharacterRigTest, PreviewFigureKeepsDancingWhateverItsParameters) {
    animator->SetController(PreviewAnimatorController());
    ASSERT_TRUE(PreviewAnimatorController()->Validate());
    // Speed stays at its default here. The character's controller goes back to an idle at Speed 0,
    // as the last step of ParametersDriveTheCharacterStates shows, but the preview must stay in
    // the state it was told to play.
    animator->Play("Salsa Dancing");
    Run(3);
    EXPECT_EQ(State(), "Salsa Dancing");
    animator->Play("Idle");
    Run(1);
    EXPECT_EQ(State(), "Idle");
    // The parameters still have to exist, because setting an unknown one is reported as a warning.
    EXPECT_TRUE(animator->HasParameter("Speed") && animator->HasParameter("RandomPose") &&
                animator->HasParameter("Dancing"));
}

}  // namespace
}  // namespace engine
