/*
 * Keeps the rig, the animator, the blob shadow and the hip in step as a character goes limp or
 * stands. Start and each skin change record the hip's rest pose through SetHip and then stand the
 * character. SetRagDoll switches at once, while DisableRagDoll moves the root to the body and
 * finishes in a tween's callback. Both ways of standing write the recorded pose back, so SetHip
 * must run while the hip is at rest.
 */
#include "game/arena/RagDollController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/arena/SkinManager.h"

namespace game {

namespace {
constexpr float kStandUpTime = 0.3f;
}  // namespace

void RagDollController::Awake() {
    _ragdoll = gameObject().GetComponentInChildren<engine::Ragdoll>(true);
    _rb = gameObject().GetComponent<engine::Rigidbody>();
    if (_ragdoll)
        _ragdoll->SetCarrier(gameObject());
}

void RagDollController::Start() {
    SetHip();
    SetRagDoll(false);
    if (skinManager)
        skinManager->OnSkinChange.Add(this, &RagDollController::OnSkinChanged);
}

// The hip and the animator belong to the skin group, so a new skin needs a fresh rest pose; the
// character ends up standing even if it was limp.
void RagDollController::OnSkinChanged() {
    SetHip();
    SetRagDoll(false);
}

const std::vector<engine::Rigidbody*>& RagDollController::bodies() const {
    static const std::vector<engine::Rigidbody*> kNone;
    return _ragdoll ? _ragdoll->bodies() : kNone;
}

void RagDollController::SetHip() {
    _hip = (skinManager && skinManager->currentSkinGroup) ? skinManager->currentSkinGroup->hipTrans.Get()
                                                          : nullptr;
    if (!_hip)
        return;
    _hipInitPos = _hip->localPosition();
    _hipInitRot = _hip->localEulerAngles();
    _posOffset = _hip->TransformVector(transform().position() - _hip->position());
}

void RagDollController::SetRagDoll(bool enable) {
    ShowShadow(!enable);
    // The stand-up in DisableRagDoll runs as tweens on this same transform; left running, it would
    // finish by marking a limp character as standing and starting its animator.
    if (enable)
        world().System<engine::TweenManager>().Kill(&transform());
    if (_ragdoll)
        _ragdoll->SetLimp(enable);
    if (!enable && _hip) {
        _hip->SetLocalPosition(_hipInitPos);
        _hip->SetLocalEulerAngles(_hipInitRot);
    }
    SetAnimatorEnabled(!enable);
    _isRagDoll = enable;
}

void RagDollController::DisableRagDoll() {
    if (_ragdoll)
        _ragdoll->SetLimp(false);

    engine::Transform& root = transform();
    // Read before the root moves under the hip, so that the MoveY tween can bring it back to this
    // height.
    const float height = root.position().y;
    if (_hip) {
        // Stand where the body lies: under the hip, facing along the spine.
        const engine::Vec3 hipPosition = _hip->position();
        const engine::Vec3 along = _hip->up();
        const engine::Vec3 side = -_hip->right();
        root.SetPosition(hipPosition + _hip->InverseTransformVector(_posOffset));
        root.SetRotation(engine::Quaternion::LookRotation(along, side));
        _hip->SetLocalPosition(_hipInitPos);
        _hip->SetLocalEulerAngles(_hipInitRot);
    }

    // Only the heading survives the tween: a root at (80, 120, 10) degrees ends at (0, 120, 0).
    const float yaw = root.eulerAngles().y;
    engine::Tween::Rotate(root, engine::Vec3(0, yaw, 0), kStandUpTime);
    // The tween can outlast the character, so the callback holds a Ref and leaves when that has
    // become null.
    engine::Ref<RagDollController> self(this);
    engine::Tween::MoveY(root, height, kStandUpTime).OnComplete([self] {
        if (!self)
            return;
        if (self->_rb)
            self->_rb->SetVelocity(engine::Vec3(0, 0, 0));
        self->_isRagDoll = false;
        self->SetAnimatorEnabled(true);
        self->OnDisableRagDoll.Dispatch();
        self->ShowShadow(true);
    });
}

void RagDollController::SetAnimatorEnabled(bool enabled) {
    if (!skinManager || !skinManager->currentSkinGroup)
        return;
    if (engine::Animator* animator = skinManager->currentSkinGroup->animator.Get())
        animator->SetEnabled(enabled);
}

void RagDollController::ShowShadow(bool visible) {
    if (fakeShadow)
        fakeShadow->SetActive(visible);
}

void RagDollController::ThrowLimbs(float strength, const engine::Vec3& point, float radius,
                                   float upwardModifier) {
    for (engine::Rigidbody* body : bodies()) {
        if (body)
            body->AddExplosionForce(strength, point, radius, upwardModifier, engine::ForceMode::Impulse);
    }
}

}  // namespace game
