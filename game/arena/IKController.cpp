/*
 * Hands the position of lookObj to the animator on each IK callback while ikActive is set, and a
 * look-at weight of 0 otherwise.
 */
#include "game/arena/IKController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/arena/Player.h"

namespace game {

void IKController::Start() {
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (_animator)
        _animator->onAnimatorIK.Add(this, &IKController::OnAnimatorIK);
    Invoke("LookAtPlayer", kLookDelay, [this] {
        if (Player* player = Player::Instance.Get())
            lookObj = &player->transform();
        ikActive = true;
    });
}

void IKController::OnAnimatorIK(int /*layer*/) {
    if (!_animator)
        return;
    if (!ikActive) {
        _animator->SetLookAtWeight(0);
        return;
    }
    // Active without a target, as when no player exists after the delay, the animator keeps its
    // last look-at settings.
    if (!lookObj)
        return;
    _animator->SetLookAtWeight(1);
    _animator->SetLookAtPosition(lookObj->position());
}

}  // namespace game
