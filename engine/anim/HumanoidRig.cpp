#include "engine/anim/HumanoidRig.h"

#include "engine/anim/Animator.h"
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
constexpr float kNeckGap = 0.02f;
constexpr float kShoulderDrop = 0.06f;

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
constexpr RagdollJoint kShoulderJoint{RagdollJointKind::Cone, Vec3(0, -1, 0), Vec3(1, 0, 0), -45, 45, 80, 70};
constexpr RagdollJoint kElbowJoint{RagdollJointKind::Hinge, Vec3(1, 0, 0), Vec3(0, 1, 0), -140, 0, 0, 0};
constexpr RagdollJoint kHipJoint{RagdollJointKind::Cone, Vec3(0, -1, 0), Vec3(1, 0, 0), -20, 20, 70, 35};
constexpr RagdollJoint kKneeJoint{RagdollJointKind::Hinge, Vec3(1, 0, 0), Vec3(0, 1, 0), 0, 140, 0, 0};

BonePart Capsule(float length, float radius, float mass) {
    return {PartShape::Capsule, Vec3(2 * radius, length, 2 * radius), Vec3(0, -0.5f * length, 0), mass};
}

}  // namespace

const std::array<std::string, kHumanBoneCount>& HumanBoneNames() {
    static const std::array<std::string, kHumanBoneCount> names = {
        "Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L", "UpperArm.R",
        "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
    return names;
}

const char* HumanBoneName(HumanBone bone) {
    return HumanBoneNames()[static_cast<int>(bone)].c_str();
}

float HumanoidProportions::Height() const {
    return legLength + kHipSocketDrop + kSpineRise + chestSize.y + kNeckGap + headSize.y;
}

GameObject* BuildHumanoidRig(Transform* parent, const HumanoidRigOptions& options) {
    World& world = parent ? parent->gameObject().world() : World::Current();
    const HumanoidProportions& body = options.proportions;

    GameObject* rigObject = world.CreateGameObject("Rig", parent);
    auto* rig = rigObject->AddComponent<CharacterRig>();
    rig->height = body.Height();

    auto makeBone = [&](HumanBone bone, Transform* boneParent, const Vec3& localPosition) {
        GameObject* object = world.CreateGameObject(HumanBoneName(bone), boneParent);
        object->transform().SetLocalPosition(localPosition);
        return &object->transform();
    };
    auto makePoint = [&](const char* name, Transform& bone, const Vec3& localPosition) {
        GameObject* object = world.CreateGameObject(name, &bone);
        object->transform().SetLocalPosition(localPosition);
        rig->AddAttachment(name, object->transform());
    };

    Transform* hips =
        makeBone(HumanBone::Hips, &rigObject->transform(), Vec3(0, body.legLength + kHipSocketDrop, 0));
    int hipsIndex = rig->AddBone("Hips", *hips, -1, {PartShape::Box, body.pelvisSize, Vec3(0), kMassPelvis});

    Transform* spine = makeBone(HumanBone::Spine, hips, Vec3(0, kSpineRise, 0));
    int spineIndex = rig->AddBone(
        "Spine", *spine, hipsIndex,
        {PartShape::Box, body.chestSize, Vec3(0, 0.5f * body.chestSize.y, 0), kMassChest}, kSpineJoint);

    Transform* head = makeBone(HumanBone::Head, spine, Vec3(0, body.chestSize.y + kNeckGap, 0));
    rig->AddBone("Head", *head, spineIndex,
                 {PartShape::Box, body.headSize, Vec3(0, 0.5f * body.headSize.y, 0), kMassHead}, kNeckJoint);

    float upperArm = body.armLength * body.upperArmShare;
    float lowerArm = body.armLength - upperArm;
    float upperLeg = body.legLength * body.upperLegShare;
    float lowerLeg = body.legLength - upperLeg;
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        Transform* shoulder = makeBone(left ? HumanBone::UpperArmL : HumanBone::UpperArmR, spine,
                                       Vec3(side * body.shoulderSpread, body.chestSize.y - kShoulderDrop, 0));
        int upperArmIndex = rig->AddBone(shoulder->gameObject().name, *shoulder, spineIndex,
                                         Capsule(upperArm, body.armRadius, kMassUpperArm), kShoulderJoint);
        Transform* elbow =
            makeBone(left ? HumanBone::LowerArmL : HumanBone::LowerArmR, shoulder, Vec3(0, -upperArm, 0));
        rig->AddBone(elbow->gameObject().name, *elbow, upperArmIndex,
                     Capsule(lowerArm, body.armRadius * 0.95f, kMassLowerArm), kElbowJoint);
        makePoint(left ? RigPoint::HandL : RigPoint::HandR, *elbow, Vec3(0, -lowerArm, 0));
    }
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        Transform* hip = makeBone(left ? HumanBone::UpperLegL : HumanBone::UpperLegR, hips,
                                  Vec3(side * body.hipSocketSpread, -kHipSocketDrop, 0));
        int upperLegIndex = rig->AddBone(hip->gameObject().name, *hip, hipsIndex,
                                         Capsule(upperLeg, body.legRadius, kMassUpperLeg), kHipJoint);
        Transform* knee =
            makeBone(left ? HumanBone::LowerLegL : HumanBone::LowerLegR, hip, Vec3(0, -upperLeg, 0));
        rig->AddBone(knee->gameObject().name, *knee, upperLegIndex,
                     Capsule(lowerLeg, body.legRadius * 0.95f, kMassLowerLeg), kKneeJoint);
    }

    makePoint(RigPoint::Hat, *head, Vec3(0, body.headSize.y, 0));
    makePoint(RigPoint::Face, *head, Vec3(0, 0.5f * body.headSize.y, 0.5f * body.headSize.z));
    makePoint(RigPoint::Back, *spine, Vec3(0, 0.55f * body.chestSize.y, -0.5f * body.chestSize.z));

    auto* animator = rigObject->AddComponent<Animator>();
    animator->SetController(options.controller ? options.controller : CharacterAnimatorController());
    if (options.ragdoll)
        rigObject->AddComponent<Ragdoll>()->Build();
    return rigObject;
}

}  // namespace engine
