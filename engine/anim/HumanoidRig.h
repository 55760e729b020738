#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

class AnimatorController;
class GameObject;
class Transform;

// The bones of every character, in the order the character controllers pose
// them. Names are those of the bone objects.
enum class HumanBone {
    Hips,
    Spine,
    Head,
    UpperArmL,
    LowerArmL,
    UpperArmR,
    LowerArmR,
    UpperLegL,
    LowerLegL,
    UpperLegR,
    LowerLegR,
};
inline constexpr int kHumanBoneCount = 11;

// "Hips", "Spine", "Head", "UpperArm.L" ... ("L" is the character's left, -X).
const char* HumanBoneName(HumanBone bone);
const std::array<std::string, kHumanBoneCount>& HumanBoneNames();

// Attachment points of a humanoid rig.
namespace RigPoint {
inline constexpr const char* Hat = "HatPoint";       // top of the head: hats, crowns
inline constexpr const char* Back = "BackPoint";     // back of the chest: backpacks, the grab pack
inline constexpr const char* HandL = "HandPoint.L";  // end of the left forearm
inline constexpr const char* HandR = "HandPoint.R";
inline constexpr const char* Face = "FacePoint";  // front of the head: masks, eyes of a skin
}  // namespace RigPoint

// Sizes of a small chunky cartoon character, in scene units (about a metre
// and seven tenths tall with a big head; the feet at the root's origin,
// facing +Z). Every bone's rest rotation is identity, so a pose rotation is
// read in the character's own axes.
struct HumanoidProportions {
    float legLength = 0.74f;  // hip socket to sole; upper leg takes a little more than half
    float upperLegShare = 0.52f;
    float legRadius = 0.085f;
    float hipSocketSpread = 0.12f;  // hip socket to the middle, sideways
    Vec3 pelvisSize{0.42f, 0.2f, 0.27f};
    Vec3 chestSize{0.5f, 0.44f, 0.3f};
    float shoulderSpread = 0.31f;  // shoulder joint to the middle, sideways
    float armLength = 0.54f;       // shoulder to fingertips
    float upperArmShare = 0.52f;
    float armRadius = 0.07f;
    Vec3 headSize{0.42f, 0.38f, 0.4f};

    // Sole to the top of the head.
    float Height() const;
};

// Options of BuildHumanoidRig.
struct HumanoidRigOptions {
    HumanoidProportions proportions;
    // Played by the rig's animator; null gives the characters' own controller.
    std::shared_ptr<const AnimatorController> controller;
    // Gives every bone a kinematic body, a disabled collider and a joint to
    // its parent bone (a Ragdoll on the rig object), ready to go limp.
    bool ragdoll = true;
};

// Builds a humanoid under parent (or at the root): an object "Rig" at the
// parent's origin carrying a CharacterRig (bones, parts, attachment points),
// an Animator and (unless asked not to) a Ragdoll, with the bone objects below it ("Hips" then the rest as
// children of their parent bones) and the attachment points on the bones.
// Returns the rig object; it dies with its parent.
GameObject* BuildHumanoidRig(Transform* parent, const HumanoidRigOptions& options = {});

}  // namespace engine
