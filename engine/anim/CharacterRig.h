#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

enum class PartShape { Box, Capsule };

// The solid a bone carries, in the bone's local frame: what a skin draws on
// it and what the ragdoll collides with. A capsule's size is (2 * radius,
// height, 2 * radius) along the bone's Y axis.
struct BonePart {
    PartShape shape = PartShape::Box;
    Vec3 size{0.1f, 0.1f, 0.1f};
    Vec3 center{0, 0, 0};
    float mass = 1;  // kilograms when limp

    float radius() const { return 0.5f * std::min(size.x, size.z); }
};

enum class RagdollJointKind {
    None,   // a free body (or the root bone)
    Cone,   // swings in a cone about its axis and twists a little: shoulders, hips, neck
    Hinge,  // turns about its axis only: elbows, knees
};

// How a limp bone hangs on its parent bone, in the bone's local frame and
// degrees. Cone: twist between low and high about axis, swing1 about
// swingAxis, swing2 about the third axis. Hinge: between low and high about
// axis (in Quaternion::AngleAxis's sense).
struct RagdollJoint {
    RagdollJointKind kind = RagdollJointKind::None;
    Vec3 axis{0, 1, 0};
    Vec3 swingAxis{1, 0, 0};
    float low = -20;
    float high = 20;
    float swing1 = 30;
    float swing2 = 30;
};

// One bone of a rig: its transform, its parent bone and its rest pose.
struct RigBone {
    std::string name;
    Ref<Transform> transform;
    int parent = -1;  // index in bones(), -1 for the root bone
    Vec3 restPosition{0, 0, 0};
    Quat restRotation{1, 0, 0, 0};
    BonePart part;
    RagdollJoint joint;
};

// The bone list of a built character (or any jointed model): which
// transforms are bones, their rest poses, the solids they carry and the
// named attachment points (empty objects on the bones that hats, backpacks
// and packs are put under). Sits on the rig's root object; the bones are its
// descendants and die with it.
class CharacterRig : public Component {
public:
    // A new object under parent (at the root of the current world without
    // one) carrying a new rig: where the builders start.
    static CharacterRig* Create(Transform* parent, const std::string& name);
    // Makes a bone object under boneParent at localPosition and registers it
    // (AddBone). Returns its transform.
    Transform& CreateBone(const std::string& name, Transform& boneParent, const Vec3& localPosition,
                          int parent, const BonePart& part, const RagdollJoint& joint = {});
    // Makes an empty attachment object on a bone and registers it.
    Transform& CreateAttachment(const std::string& name, Transform& bone, const Vec3& localPosition);

    // Registers a bone at its current local pose as rest. The parent must be
    // a bone registered before (or -1). Returns the bone's index.
    int AddBone(const std::string& name, Transform& bone, int parent, const BonePart& part,
                const RagdollJoint& joint = {});
    void AddAttachment(const std::string& name, Transform& point);

    const std::vector<RigBone>& bones() const { return _bones; }
    // The bone's index, or -1.
    int FindBone(const std::string& name) const;
    // The bone's transform, or null when there is no such bone (or it is gone).
    Transform* GetBone(const std::string& name) const;
    // The root bone (the hips of a humanoid), or null.
    Transform* rootBone() const;
    // The attachment point, or null.
    Transform* GetAttachment(const std::string& name) const;
    std::vector<std::string> attachmentNames() const;

    // Puts every bone back to its rest local pose.
    void RestorePose();
    // Height of the model at rest, root object's units (set by the builder).
    float height = 0;

private:
    struct Attachment {
        std::string name;
        Ref<Transform> point;
    };
    std::vector<RigBone> _bones;
    std::vector<Attachment> _attachments;
};

}  // namespace engine
