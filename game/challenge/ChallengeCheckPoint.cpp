/*
 * Switches a gate between reached and unvisited and swaps its material to match. Start subscribes
 * to the course controller's onInit, which resets the gate through SetActive, and OnDestroy
 * withdraws that subscription.
 */
#include "game/challenge/ChallengeCheckPoint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/VLVibrate.h"
#include "game/challenge/ChallengeGameController.h"

namespace game {

void ChallengeCheckPoint::Start() {
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get()) {
        course->onInit.Add(this, &ChallengeCheckPoint::OnInit);
        _listening = true;
    }
}

void ChallengeCheckPoint::OnDestroy() {
    if (!_listening)
        return;
    // Looked up again because the controller may be gone by now.
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
        course->onInit.Remove(this, &ChallengeCheckPoint::OnInit);
}

void ChallengeCheckPoint::OnInit() {
    SetActive(false);
}

void ChallengeCheckPoint::SetActive(bool active) {
    _isActivated = active;
    if (rend) {
        const auto& look = active ? checkpointActiveMat : checkpointMat;
        // Without a material for the new state, the current one stays.
        if (look)
            rend->SetSharedMaterial(look);
    }
    // A reset ends here, without effect or haptic.
    if (!active)
        return;
    if (activeFx)
        activeFx->Play();
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
}

engine::Transform* ChallengeCheckPoint::SpawnPoint() const {
    return spawnPoint ? spawnPoint.Get() : &transform();
}

}  // namespace game
