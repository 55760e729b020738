/*
 * Builds the object tree of a jointed model and keeps a list of its bones and attachment points
 * beside it. The Create calls make a child object, place it and pass it to the matching Add call,
 * which stores a Ref to the transform. A bone's index is its place in the list, and other bones
 * use that index to name their parent. Lookups walk the lists in registration order, so the first
 * of two equal names wins.
 */
#include "engine/anim/CharacterRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

CharacterRig* CharacterRig::Create(Transform* parent, const std::string& name) {
    World& world = parent ? parent->gameObject().world() : World::Current();
    return world.CreateGameObject(name, parent)->AddComponent<CharacterRig>();
}

// The parent is given twice: boneParent places the object in the transform tree, and parent is the
// list index of that same bone, or -1 for a root bone hung on the rig itself.
Transform& CharacterRig::CreateBone(const std::string& name, Transform& boneParent, const Vec3& localPosition,
                                    int parent, const BonePart& part, const RagdollJoint& joint) {
    GameObject* object = world().CreateGameObject(name, &boneParent);
    // Must come before AddBone, which records the current local position as the rest position.
    object->transform().SetLocalPosition(localPosition);
    AddBone(name, object->transform(), parent, part, joint);
    return object->transform();
}

Transform& CharacterRig::CreateAttachment(const std::string& name, Transform& bone,
                                          const Vec3& localPosition) {
    GameObject* object = world().CreateGameObject(name, &bone);
    object->transform().SetLocalPosition(localPosition);
    AddAttachment(name, object->transform());
    return object->transform();
}

int CharacterRig::AddBone(const std::string& name, Transform& bone, int parent, const BonePart& part,
                          const RagdollJoint& joint) {
    // Keeps every parent index below the bone's own, so a walk from front to back meets parents
    // before children. The first bone can only be a root: with an empty list even parent 0 is
    // refused.
    if (parent >= static_cast<int>(_bones.size())) {
        Log::Warning("Rig bone '" + name + "' names a parent that is not registered; made a root bone");
        parent = -1;
    }
    _bones.push_back(
        {name, Ref<Transform>(&bone), parent, bone.localPosition(), bone.localRotation(), part, joint});
    return static_cast<int>(_bones.size()) - 1;
}

void CharacterRig::AddAttachment(const std::string& name, Transform& point) {
    _attachments.push_back({name, Ref<Transform>(&point)});
}

int CharacterRig::FindBone(const std::string& name) const {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index].name == name)
            return static_cast<int>(index);
    }
    return -1;
}

Transform* CharacterRig::GetBone(const std::string& name) const {
    int index = FindBone(name);
    return index >= 0 ? _bones[index].transform.Get() : nullptr;
}

Transform* CharacterRig::rootBone() const {
    // Takes the first bone registered without looking at its parent index, so builders have to
    // register the root first.
    return _bones.empty() ? nullptr : _bones.front().transform.Get();
}

Transform* CharacterRig::GetAttachment(const std::string& name) const {
    for (const auto& attachment : _attachments) {
        if (attachment.name == name)
            return attachment.point.Get();
    }
    return nullptr;
}

std::vector<std::string> CharacterRig::attachmentNames() const {
    std::vector<std::string> names;
    for (const auto& attachment : _attachments)
        names.push_back(attachment.name);
    return names;
}

void CharacterRig::RestorePose() {
    for (const auto& bone : _bones) {
        // Bones whose transform is gone are skipped. Only position and rotation are put back;
        // scale is not recorded.
        if (Transform* transform = bone.transform.Get()) {
            transform->SetLocalPosition(bone.restPosition);
            transform->SetLocalRotation(bone.restRotation);
        }
    }
}

}  // namespace engine
