/*
 * Gives the bones of a CharacterRig physics bodies, colliders and joints once, then switches them
 * between following the animation and falling freely. Build fills the lists that SetLimp later
 * walks, and SetLimp calls it if that has not happened yet. SetRagdoll wraps SetLimp with the
 * animator and pose handling, while a carrier's body and colliders are switched the opposite way.
 */
#include "engine/anim/Ragdoll.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Collider* AddCollider(GameObject& object, const BonePart& part) {
    if (part.shape == PartShape::Capsule) {
        auto* capsule = object.AddComponent<CapsuleCollider>();
        capsule->SetDirection(CapsuleCollider::Y);
        capsule->SetCenter(part.center);
        capsule->SetRadius(part.radius());
        capsule->SetHeight(part.size.y);
        return capsule;
    }
    auto* box = object.AddComponent<BoxCollider>();
    box->SetCenter(part.center);
    box->SetSize(part.size);
    return box;
}

// Only the limits differ by kind; the axis, the anchor at the bone's origin and the connected
// parent body are common to both.
Joint* AddJoint(GameObject& object, const RagdollJoint& spec, Rigidbody& parent) {
    Joint* joint = nullptr;
    if (spec.kind == RagdollJointKind::Hinge) {
        auto* hinge = object.AddComponent<HingeJoint>();
        hinge->SetLimits(spec.low, spec.high);
        hinge->SetUseLimits(true);
        joint = hinge;
    } else {
        auto* cone = object.AddComponent<CharacterJoint>();
        cone->SetSwingAxis(spec.swingAxis);
        cone->SetTwistLimits(spec.low, spec.high);
        cone->SetSwingLimits(spec.swing1, spec.swing2);
        joint = cone;
    }
    joint->SetAxis(spec.axis);
    joint->SetAnchor(Vec3(0));
    joint->SetConnectedBody(&parent);
    return joint;
}

}  // namespace

bool Ragdoll::Build() {
    if (_built)
        return true;
    auto* rig = GetComponent<CharacterRig>();
    if (!rig) {
        Log::Error("Ragdoll on '" + gameObject().name + "' has no CharacterRig to build on");
        return false;
    }
    const auto& bones = rig->bones();
    for (const RigBone& bone : bones) {
        Transform* transform = bone.transform.Get();
        if (!transform) {
            // The placeholder keeps _bodies in step with the rig's bones, so that bone.parent can
            // index it in the joint pass.
            _bodies.push_back(nullptr);
            continue;
        }
        GameObject& object = transform->gameObject();
        auto* body = object.AddComponent<Rigidbody>();
        body->SetMass(bone.part.mass);
        // Bodies start in the standing state, matching _ragdoll being false: kinematic here, with
        // the collider disabled below.
        body->SetKinematic(true);
        _bodies.push_back(body);
        Collider* collider = AddCollider(object, bone.part);
        collider->SetEnabled(false);
        _colliders.push_back(collider);
    }
    // Joints wait for a second pass, when the body of every parent exists whatever the bone order.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const RigBone& bone = bones[index];
        // Testing for a root first also keeps -1 from being used as an index below.
        if (bone.parent < 0 || bone.joint.kind == RagdollJointKind::None)
            continue;
        Rigidbody* body = _bodies[index];
        Rigidbody* parent = _bodies[bone.parent];
        if (!body || !parent)
            continue;
        _joints.push_back(AddJoint(body->gameObject(), bone.joint, *parent));
    }
    // The placeholders have done their work; from here on a position in _bodies need not equal the
    // bone index.
    std::erase(_bodies, nullptr);
    _built = true;
    return true;
}

void Ragdoll::SetRagdoll(bool enable) {
    auto* animator = GetComponent<Animator>();
    // Off before the bodies go dynamic, so that animation and physics do not both drive the bones.
    if (enable && animator)
        animator->SetEnabled(false);
    // When standing up, this makes the bodies kinematic before the pose is restored, and the
    // animator resumes only after that, from the rest pose.
    SetLimp(enable);
    if (!enable) {
        if (auto* rig = GetComponent<CharacterRig>())
            rig->RestorePose();
        if (animator)
            animator->SetEnabled(true);
    }
}

void Ragdoll::SetLimp(bool limp) {
    if (!_built)
        Build();
    _ragdoll = limp;
    for (Rigidbody* body : _bodies) {
        if (body)
            body->SetKinematic(!limp);
    }
    for (Collider* collider : _colliders) {
        if (collider)
            collider->SetEnabled(limp);
    }
    if (_carrierBody)
        _carrierBody->SetKinematic(limp);
    for (const auto& collider : _carrierColliders) {
        if (collider)
            collider->SetEnabled(!limp);
    }
}

// Only records the carrier, replacing an earlier one; its state changes at the next SetLimp. The
// colliders are listed now, so ones added to the carrier later are not switched.
void Ragdoll::SetCarrier(GameObject& carrier) {
    _carrierBody = carrier.GetComponent<Rigidbody>();
    _carrierColliders.clear();
    for (Collider* collider : carrier.GetComponents<Collider>())
        _carrierColliders.emplace_back(collider);
}

}  // namespace engine
