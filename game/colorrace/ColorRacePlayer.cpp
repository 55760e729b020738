/*
 * Turns the stick into motion for the player's racer and settles how its race ends. Each physics
 * step, while steering is allowed and the racer stands on a platform, the stick drives the
 * animation, the facing and the horizontal velocity. Trigger contacts lead to Finish or Dead,
 * which share controlAllow, _isFinish and _isDead so that the first outcome stands. Both end
 * steering before they start their effects, then report to the race controller, which gets the
 * delay before the end screen.
 */
#include "game/colorrace/ColorRacePlayer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/RagDollController.h"
#include "game/arena/SkinManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/RacerFooting.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr float kNoInput = 1e-10f;  // squared stick length below which the stick is centred
constexpr int kDanceCount = 7;      // "Dancing" 0...6
// Stick length cannot be negative, so this "Speed" value is one that steering does not produce.
constexpr float kDancingSpeed = -1;
}  // namespace

void ColorRacePlayer::Awake() {
    ConfigManager* config = Cfg();
    // Without a config the speed is 0: the racer still turns with the stick, but its horizontal
    // velocity is set to zero.
    _speed = config ? config->gameCfg.PlayerSpeed : 0;
    _rb = GetComponent<engine::Rigidbody>();
    _ragDollController = GetComponent<RagDollController>();
    // Steering stays off until another object sets controlAllow after Awake; a value set earlier
    // is lost here.
    controlAllow = false;
}

bool ColorRacePlayer::IsOnPlatform() const {
    return RacerIsOnPlatform(transform());
}

void ColorRacePlayer::FixedUpdate() {
    if (!controlAllow || !_rb || !IsOnPlatform())
        return;
    const float horizontal = engine::Input::GetAxis("Horizontal");
    const float vertical = engine::Input::GetAxis("Vertical");
    // Fed before the centred-stick return below, so that "Speed" also falls back to 0 when the
    // stick is let go.
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr) {
        animator->SetFloat("Speed", std::sqrt(horizontal * horizontal + vertical * vertical), kSpeedDamping,
                           engine::Time::fixedDeltaTime());
    }
    // Centred: the body keeps its speed and friction stops it.
    if (horizontal * horizontal + vertical * vertical < kNoInput)
        return;
    const engine::Quat facing = engine::Quaternion::LookRotation(engine::Vec3(horizontal, 0, vertical));
    // Each step covers 0.3 of the remaining turn, so about a third (0.7 * 0.7 * 0.7 = 0.34) is
    // left after three steps.
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), facing, kTurnBlend));
    // The vertical speed is carried over, otherwise each step would cancel what gravity has added.
    _rb->SetVelocity(engine::Vec3(horizontal * _speed, _rb->velocity().y, vertical * _speed));
}

void ColorRacePlayer::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(RaceTags::kFinish))
        Finish();
    if (other.CompareTag(RaceTags::kGround))
        Dead();
}

void ColorRacePlayer::Finish() {
    // Clearing controlAllow also makes a second contact with the finish return here, so one run
    // adds one trophy.
    if (!controlAllow || _isDead)
        return;
    controlAllow = false;
    _isFinish = true;
    if (_rb)
        _rb->SetVelocity(engine::Vec3(0, 0, 0));
    // FixedUpdate returns early once controlAllow is false, so it does not write the rotation
    // against this tween.
    engine::Tween::Rotate(transform(), engine::Vec3(0, 180, 0), kFinishTurnTime);
    SetAnimatorFloat("Dancing", static_cast<float>(engine::Random::Shared().Range(0, kDanceCount)));
    SetAnimatorFloat("Speed", kDancingSpeed);
    if (confettiFx)
        confettiFx->Play();
    AudioAssistant::Shot(TypeSound::Win);
    if (GameManager* manager = Gm()) {
        manager->data.user.colorRaceTrophyCount += 1;
        // The trophy and the victory's plain reward are kept from here on, whatever ends the run.
        manager->LevelWon(GameManager::PlainWinReward(ColorRaceGameController::kWinKillCount), false,
                          {.mode = SceneIndex::ColorRace});
    }
    if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
        race->ReportWin(kScreenDelay);
}

void ColorRacePlayer::Dead() {
    // A winner who slips off the last row afterwards has still won: no defeat over the victory.
    if (_isDead || _isFinish)
        return;
    // controlAllow is not part of the guard above: a racer that falls before it may steer has lost
    // as well.
    _isDead = true;
    controlAllow = false;
    CameraJuice::Shake(0.5f);
    if (_ragDollController)
        _ragDollController->SetRagDoll(true);
    if (ConfigManager* config = Cfg(); config && skinManager && skinManager->currentSkinGroup)
        AudioAssistant::Shot(config->GetSkinSound(skinManager->currentSkinGroup->skin));
    if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
        race->ReportLoss(kScreenDelay);
}

void ColorRacePlayer::SetAnimatorFloat(const char* name, float value) {
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr)
        animator->SetFloat(name, value);
}

}  // namespace game
