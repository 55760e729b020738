/*
 * Turns a set of body proportions into a posable character: bone positions, part sizes and limp
 * joints go onto a CharacterRig, followed by attachment points, an Animator and, if wanted, a
 * Ragdoll. Bones are made from the hips outwards, because each new bone hangs on the Transform
 * returned for its parent. The ragdoll step comes last, since it reads the finished bone list and
 * needs the bones still at rest.
 */
#include "engine/anim/HumanoidRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BodyPose.h"
#include "engine/anim/Ragdoll.h"
#include "engine/anim/CharacterAnimations.h"
#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The hip socket sits this far below the pelvis bone; the spine starts this far above it.
constexpr float kHipSocketDrop = 0.06f;
constexpr float kSpineRise = 0.1f;
// Measured from the top of the chest box up to the head bone.
constexpr float kNeckGap = 0.02f;
// Measured from the top of the chest box down to the shoulder joints.
constexpr float kShoulderDrop = 0.06f;

// With both sides counted the masses add up to 14.4; Ragdoll hands them to the bone bodies.
constexpr float kMassPelvis = 3.0f;
constexpr float kMassChest = 3.5f;
constexpr float kMassHead = 1.5f;
constexpr float kMassUpperArm = 0.6f;
constexpr float kMassLowerArm = 0.5f;
constexpr float kMassUpperLeg = 1.2f;
constexpr float kMassLowerLeg = 0.9f;

// How each limp limb hangs on its parent (degrees, the bones' own axes).
constexpr RagdollJoint kSpineJoint{RagdollJointKind::Cone, Vec3(0, 1, 0), Vec3(1, 0, 0), -20, 20, 30, 20};
constexpr RagdollJoint kNeckJoint{RagdollJointKind::Cone, Vec3(0, 1, 0), Vec3(1, 0, 0), -45, 45, 40, 30};
// The limbs hang down from their joints, so their twist axis is -Y, where the spine and neck use
// +Y.
constexpr RagdollJoint kShoulderJoint{RagdollJointKind::Cone, Vec3(0, -1, 0), Vec3(1, 0, 0), -45, 45, 80, 70};
// Elbow and knee turn about the same X axis with opposite ranges, so they fold in opposite
// directions. The two trailing zeros are swing limits, which a hinge does not read.
constexpr RagdollJoint kElbowJoint{RagdollJointKind::Hinge, Vec3(1, 0, 0), Vec3(0, 1, 0), -140, 0, 0, 0};
constexpr RagdollJoint kHipJoint{RagdollJointKind::Cone, Vec3(0, -1, 0), Vec3(1, 0, 0), -20, 20, 70, 35};
constexpr RagdollJoint kKneeJoint{RagdollJointKind::Hinge, Vec3(1, 0, 0), Vec3(0, 1, 0), 0, 140, 0, 0};

// The centre lies half a length below the bone, so the solid runs from the joint down to the next
// one. The default upper arm, 0.2808 long with radius 0.07, gets size (0.14, 0.2808, 0.14) and
// centre y -0.1404.
BonePart Capsule(float length, float radius, float mass) {
    return {PartShape::Capsule, Vec3(2 * radius, length, 2 * radius), Vec3(0, -0.5f * length, 0), mass};
}

}  // namespace

// The position in this list is the enum value, so a change to HumanBone needs the same change
// here. The array is static, which keeps the pointers handed out by HumanBoneName valid.
const std::array<std::string, kHumanBoneCount>& HumanBoneNames() {
    static const std::array<std::string, kHumanBoneCount> names = {
        "Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L", "UpperArm.R",
        "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
    return names;
}

const char* HumanBoneName(HumanBone bone) {
    return HumanBoneNames()[static_cast<int>(bone)].c_str();
}

// Adds up the same offsets that BuildHumanoidRig stacks, so both must change together. The
// defaults give 0.74 + 0.06 + 0.1 + 0.44 + 0.02 + 0.38 = 1.74.
float HumanoidProportions::Height() const {
    return legLength + kHipSocketDrop + kSpineRise + chestSize.y + kNeckGap + headSize.y;
}

GameObject* BuildHumanoidRig(Transform* parent, const HumanoidRigOptions& options) {
    const HumanoidProportions& body = options.proportions;
    CharacterRig* rig = CharacterRig::Create(parent, "Rig");
    rig->height = body.Height();

    // Bones are registered in HumanBone order, so each one's index is its HumanBone.
    auto bone = [&](HumanBone which, Transform& boneParent, const Vec3& localPosition, HumanBone parentBone,
                    const BonePart& part, const RagdollJoint& joint) -> Transform& {
        // The hips are the root and get -1; the parent bone passed for them is ignored.
        int parentIndex = which == HumanBone::Hips ? -1 : static_cast<int>(parentBone);
        return rig->CreateBone(HumanBoneName(which), boneParent, localPosition, parentIndex, part, joint);
    };

    // By default the hips sit at 0.8: the sockets hang 0.06 lower, at 0.74, which is exactly the
    // leg length, so the soles land at y = 0.
    Transform& hips = bone(HumanBone::Hips, rig->transform(), Vec3(0, body.legLength + kHipSocketDrop, 0),
                           HumanBone::Hips, {PartShape::Box, body.pelvisSize, Vec3(0), kMassPelvis}, {});
    Transform& spine =
        bone(HumanBone::Spine, hips, Vec3(0, kSpineRise, 0), HumanBone::Hips,
             {PartShape::Box, body.chestSize, Vec3(0, 0.5f * body.chestSize.y, 0), kMassChest}, kSpineJoint);
    Transform& head =
        bone(HumanBone::Head, spine, Vec3(0, body.chestSize.y + kNeckGap, 0), HumanBone::Spine,
             {PartShape::Box, body.headSize, Vec3(0, 0.5f * body.headSize.y, 0), kMassHead}, kNeckJoint);

    // The lower part takes the remainder, so the two always add up to the full limb: 0.54 splits
    // into 0.2808 and 0.2592.
    float upperArm = body.armLength * body.upperArmShare;
    float lowerArm = body.armLength - upperArm;
    float upperLeg = body.legLength * body.upperLegShare;
    float lowerLeg = body.legLength - upperLeg;
    for (Side side : {Side::Left, Side::Right}) {
        bool left = side == Side::Left;
        float sign = left ? -1.0f : 1.0f;
        HumanBone upper = left ? HumanBone::UpperArmL : HumanBone::UpperArmR;
        Transform& shoulder =
            bone(upper, spine, Vec3(sign * body.shoulderSpread, body.chestSize.y - kShoulderDrop, 0),
                 HumanBone::Spine, Capsule(upperArm, body.armRadius, kMassUpperArm), kShoulderJoint);
        Transform& elbow =
            bone(left ? HumanBone::LowerArmL : HumanBone::LowerArmR, shoulder, Vec3(0, -upperArm, 0), upper,
                 Capsule(lowerArm, body.armRadius * 0.95f, kMassLowerArm), kElbowJoint);
        rig->CreateAttachment(left ? RigPoint::HandL : RigPoint::HandR, elbow, Vec3(0, -lowerArm, 0));
    }
    // Legs need their own loop after both arms; merged with the loop above, the left leg would be
    // registered before the right arm and the indices would no longer match HumanBone.
    for (Side side : {Side::Left, Side::Right}) {
        bool left = side == Side::Left;
        float sign = left ? -1.0f : 1.0f;
        HumanBone upper = left ? HumanBone::UpperLegL : HumanBone::UpperLegR;
        Transform& hip = bone(upper, hips, Vec3(sign * body.hipSocketSpread, -kHipSocketDrop, 0),
                              HumanBone::Hips, Capsule(upperLeg, body.legRadius, kMassUpperLeg), kHipJoint);
        bone(left ? HumanBone::LowerLegL : HumanBone::LowerLegR, hip, Vec3(0, -upperLeg, 0), upper,
             Capsule(lowerLeg, body.legRadius * 0.95f, kMassLowerLeg), kKneeJoint);
    }

    rig->CreateAttachment(RigPoint::Hat, head, Vec3(0, body.headSize.y, 0));
    rig->CreateAttachment(RigPoint::Face, head, Vec3(0, 0.5f * body.headSize.y, 0.5f * body.headSize.z));
    // The character faces +Z, so the back of the chest is at -Z.
    rig->CreateAttachment(RigPoint::Back, spine, Vec3(0, 0.55f * body.chestSize.y, -0.5f * body.chestSize.z));

    GameObject& rigObject = rig->gameObject();
    auto* animator = rigObject.AddComponent<Animator>();
    animator->SetController(options.controller ? options.controller : CharacterAnimatorController());
    // Build makes bodies for the bones registered so far, so it must follow the last bone call.
    if (options.ragdoll)
        rigObject.AddComponent<Ragdoll>()->Build();
    return &rigObject;
}

}  // namespace engine
