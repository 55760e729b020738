/*
 * Runs the player through the course: FixedUpdate steers, platform contacts attach it to what
 * carries it, and triggers bring checkpoints, the finish and falls. Leaving a platform starts
 * Jump, which hops across a gap. Finish and Dead act at once and then start a routine that waits
 * before it reports the result or asks the controller for a revive. The flags tie these together:
 * controlAllow gates steering and Finish, _isJumping keeps steering open in the air, _isOnPlatform
 * makes attaching and leaving happen once, and _isDead lets one fall cost one life.
 */
#include "game/challenge/ChallengePlayer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/CharacterContacts.h"
#include "game/arena/RagDollController.h"
#include "game/arena/SkinManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/VLVibrate.h"
#include "game/challenge/ChallengeCheckPoint.h"
#include "game/challenge/ChallengeFlow.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengeTags.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr float kSpeedDamping = 0.05f;  // seconds the "Speed" parameter takes to follow the stick
constexpr float kTurnBlend = 0.3f;      // share of the way to the stick's direction per physics step
constexpr float kNoInput = 1e-10f;      // squared stick length below which the stick is released
constexpr float kGroundCastLift = 0.2f;
constexpr engine::Vec3 kGroundCastHalfExtents{0.2f, 0.1f, 0.2f};
constexpr float kGroundCastDistance = 0.5f;
constexpr float kHopRayLift = 0.2f;
constexpr float kHopRayAhead = 0.2f;
constexpr float kHopRayLength = 2;
constexpr float kHopTime = 0.8f;
constexpr float kFinishTurnTime = 0.3f;
constexpr int kDanceCount = 7;  // "Dancing" 0...6
// Stick lengths are zero or more, so a negative Speed cannot be mistaken for running.
constexpr float kDancingSpeed = -1;
constexpr float kAfterEnd = 1;  // real seconds before the next screen or the revive
constexpr int kVictoryKillCount = 10;

}  // namespace

void ChallengePlayer::Awake() {
    ConfigManager* config = Cfg();
    // Without a config the speed is 0 and the player stands still.
    _speed = config ? config->gameCfg.PlayerSpeed : 0;
    _rb = GetComponent<engine::Rigidbody>();
    _ragDollController = GetComponent<RagDollController>();
    _health = kLives;
    controlAllow = false;
}

bool ChallengePlayer::IsOnGround() const {
    // Everything solid but the player's own layer: the cast starts inside its capsule.
    const engine::LayerMask everythingElse(engine::LayerMask::AllLayers & ~(1u << gameObject().layer));
    // The box starts 0.2 up with its underside at 0.1 and travels 0.5, so ground counts down to
    // 0.4 below the player's position. Triggers are left out, or a trigger volume would pass for
    // ground.
    return engine::Physics::BoxCast(transform().position() + engine::Vec3(0, kGroundCastLift, 0),
                                    kGroundCastHalfExtents, engine::Vec3(0, -1, 0), engine::Quat(1, 0, 0, 0),
                                    kGroundCastDistance, everythingElse,
                                    engine::QueryTriggerInteraction::Ignore)
        .has_value();
}

void ChallengePlayer::FixedUpdate() {
    // Off the ground and not in a hop, the velocity is left to physics: a falling player cannot be
    // steered back.
    if (!controlAllow || !_rb || (!_isJumping && !IsOnGround()))
        return;
    const float horizontal = engine::Input::GetAxis("Horizontal");
    const float vertical = engine::Input::GetAxis("Vertical");
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr) {
        animator->SetFloat("Speed", std::sqrt(horizontal * horizontal + vertical * vertical), kSpeedDamping,
                           engine::Time::fixedDeltaTime());
    }
    if (horizontal * horizontal + vertical * vertical >= kNoInput) {
        const engine::Quat target = engine::Quaternion::LookRotation(engine::Vec3(horizontal, 0, vertical));
        // Covers 0.3 of the remaining turn per step, so after five steps about 17% is left (0.7 to
        // the fifth).
        transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), target, kTurnBlend));
    }
    // Also with the stick released: the player stops at once.
    _rb->SetVelocity(engine::Vec3(horizontal * _speed, _rb->velocity().y, vertical * _speed));
}

void ChallengePlayer::OnCollisionEnter(const engine::Collision& collision) {
    HandlePlatformContact(collision);
}

// Contact that began at a platform's side can turn into standing on it without a new Enter, so
// Stay runs the same test.
void ChallengePlayer::OnCollisionStay(const engine::Collision& collision) {
    HandlePlatformContact(collision);
}

void ChallengePlayer::HandlePlatformContact(const engine::Collision& collision) {
    if (!collision.collider || !IsTagged(collision, ArenaTags::kPlatform))
        return;
    const engine::Transform& platform = collision.collider->transform();
    const bool above = transform().position().y > platform.position().y;
    if (above && !_isOnPlatform) {
        SetShadow(true);
        _isOnPlatform = true;
        // Carried by moving and rotating platforms: their parent is what moves.
        transform().SetParent(platform.parent());
    } else if (!above && _isOnPlatform) {
        SetShadow(false);
        _isOnPlatform = false;
    }
}

// The platform lets go before the hop, so its motion no longer carries the player. Jump is started
// without a look at what lies ahead and decides itself whether there is a gap.
void ChallengePlayer::OnCollisionExit(const engine::Collision& collision) {
    if (!_isOnPlatform || !IsTagged(collision, ArenaTags::kPlatform))
        return;
    Detach();
    SetShadow(false);
    _isOnPlatform = false;
    StartRoutine(Jump());
}

void ChallengePlayer::Detach() {
    if (transform().parent())
        transform().SetParent(nullptr);
}

void ChallengePlayer::SetShadow(bool visible) {
    if (_ragDollController)
        _ragDollController->ShowShadow(visible);
}

engine::Routine ChallengePlayer::Jump() {
    // The ray starts 0.2 up and 0.2 ahead and is 2 long, so a platform down to 1.8 below the
    // player's position calls off the hop: stepping onto the next top needs none.
    const engine::Vec3 origin =
        transform().position() + engine::Vec3(0, kHopRayLift, 0) + transform().forward() * kHopRayAhead;
    const bool platformBelow =
        engine::Physics::Raycast(origin, engine::Vec3(0, -1, 0), kHopRayLength, platformLayerMask,
                                 engine::QueryTriggerInteraction::Ignore)
            .has_value();
    if (platformBelow || _isJumping || !_rb)
        co_return;
    _isJumping = true;
    _rb->AddForce(engine::Vec3(0, kHopImpulse, 0), engine::ForceMode::Impulse);
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr) {
        animator->ResetTrigger("Jump");
        animator->SetTrigger("Jump");
    }
    co_await engine::WaitForSeconds{kHopTime};
    _isJumping = false;
}

void ChallengePlayer::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(ChallengeTags::kFinish))
        Finish();
    if (other.CompareTag(ArenaTags::kGround))
        Dead();
    if (other.CompareTag(ChallengeTags::kCheckpoint)) {
        ChallengeCheckPoint* checkpoint = other.gameObject().GetComponent<ChallengeCheckPoint>();
        // An activated flag is passed over, so walking back across an earlier one does not move
        // the respawn point back.
        if (checkpoint && !checkpoint->IsActivated()) {
            checkpoint->SetActive(true);
            if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
                course->SetCheckpoint(checkpoint);
        }
    }
}

void ChallengePlayer::Finish() {
    if (!controlAllow)
        return;
    // Taken away first: FixedUpdate would otherwise overwrite the zero velocity below, and a
    // second finish trigger would pay the reward again.
    controlAllow = false;
    _finished = true;
    if (_rb)
        _rb->SetVelocity(engine::Vec3(0, 0, 0));
    engine::Tween::Rotate(transform(), engine::Vec3(0, 180, 0), kFinishTurnTime);
    SetAnimatorFloat("Dancing", static_cast<float>(engine::Random::Shared().Range(0, kDanceCount)));
    SetAnimatorFloat("Speed", kDancingSpeed);
    if (confettiFx)
        confettiFx->Play();
    AudioAssistant::Shot(TypeSound::Win);
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
    if (ChallengeGameController* course = ChallengeGameController::Instance.Get())
        course->SetProgress(1);
    if (GameManager* manager = Gm()) {
        manager->data.user.challengeTrophyCount += 1;
        // The trophy and the victory's plain reward are kept from here on, whatever ends the run.
        manager->LevelWon(GameManager::PlainWinReward(kVictoryKillCount), false,
                          {.mode = SceneIndex::Challenge, .livesLost = kLives - _health});
    }
    StartRoutine(AfterFinish());
}

engine::Routine ChallengePlayer::AfterFinish() {
    co_await engine::WaitForSecondsRealtime{kAfterEnd};
    ChallengeFlow::ReportWon(kVictoryKillCount);
}

void ChallengePlayer::Dead() {
    if (_isDead)
        return;
    _isDead = true;
    CameraJuice::Shake(0.5f);
    if (ConfigManager* config = Cfg(); config && skinManager && skinManager->currentSkinGroup)
        AudioAssistant::Shot(config->GetSkinSound(skinManager->currentSkinGroup->skin));
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
    // Before the dispatch, because the play screen reads the count in its handler.
    _health -= 1;
    onPlayerDead.Dispatch();
    StartRoutine(AfterDeath());
}

// With 2 lives a fall leaves 1 and the course goes on from the last checkpoint, since
// Revive(false) does not ask for a health reset; with 1 it leaves 0 and the flow is told of the
// loss.
engine::Routine ChallengePlayer::AfterDeath() {
    co_await engine::WaitForSecondsRealtime{kAfterEnd};
    if (_health <= 0) {
        ChallengeFlow::ReportLost(0);
    } else if (ChallengeGameController* course = ChallengeGameController::Instance.Get()) {
        course->Revive(false);
    }
}

// Detached first, so that a platform's parent no longer moves the player at its new place.
// Clearing the flags lets the next contact attach it anew and shuts off a hop cut short, and the
// zeroed velocity drops the speed of the fall.
void ChallengePlayer::PlaceAt(const engine::Vec3& position) {
    Detach();
    _isOnPlatform = false;
    _isJumping = false;
    transform().SetPosition(position);
    if (_rb)
        _rb->SetVelocity(engine::Vec3(0, 0, 0));
    SetShadow(true);
}

void ChallengePlayer::SetAnimatorFloat(const char* name, float value) {
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr)
        animator->SetFloat(name, value);
}

}  // namespace game
