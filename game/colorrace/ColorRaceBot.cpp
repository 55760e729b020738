/*
 * Steers a race bot through a cycle of running to a target, idling there and picking a new one
 * further ahead. FixedUpdate gates the cycle and Move runs it; _des and _idleTime carry its state,
 * and the race changes them from outside through SetDestination and SetRandomDestination. Trigger
 * contacts end the cycle: Finish and Dead each set a flag that FixedUpdate tests first, so neither
 * movement nor the running animation is written afterwards.
 */
#include "game/colorrace/ColorRaceBot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/arena/BotHead.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/RagDollController.h"
#include "game/arena/SkinManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/RacerFooting.h"
#include "game/core/ConfigManager.h"

namespace game {

namespace {
constexpr int kDanceCount = 7;
// Running and waiting drive Speed towards 1 or 0, so a negative value is one that neither of them
// asks for.
constexpr float kDancingSpeed = -1;
}  // namespace

void ColorRaceBot::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
    _ragDollController = GetComponent<RagDollController>();
    ConfigManager* config = Cfg();
    _speed = config ? config->gameCfg.ColorRaceBotSpeed : 0;
    _idleTime = engine::Random::Shared().Range(0.0f, kMaxStartIdle);
    _des = ForwardTarget();
}

engine::Vec3 ColorRaceBot::ForwardTarget() const {
    const engine::Vec3 at = transform().position();
    ColorRaceGameController* race = ColorRaceGameController::Instance.Get();
    return race ? race->GetRandomForwardPlatformPos(at, kHopMin, kHopMax) : at;
}

bool ColorRaceBot::IsOnPlatform() const {
    return RacerIsOnPlatform(transform());
}

void ColorRaceBot::FixedUpdate() {
    if (_isRagDoll || _isFinish || !IsOnPlatform())
        return;
    const ColorRaceGameController* race = ColorRaceGameController::Instance.Get();
    const bool falling = race && race->isPlatformFalling;
    if (!falling && moveAllow) {
        Move(engine::Time::fixedDeltaTime());
        return;
    }
    SetAnimatorFloat("Speed", 0, kWaitDamping);
}

void ColorRaceBot::Move(float step) {
    if (!_rb)
        return;
    const engine::Vec3 position = transform().position();
    const engine::Vec3 toTarget(_des.x - position.x, 0, _des.z - position.z);
    const float distance = engine::Vector3::Magnitude(toTarget);
    const engine::Vec3 velocity = _rb->velocity();
    if (distance >= kArrivalDistance) {
        const engine::Quat facing = engine::Quaternion::LookRotation(toTarget);
        const engine::Vec3 forward = transform().forward();
        // It runs where it faces, not straight at the target, so it curves while the rotation
        // below catches up; the vertical speed is kept for gravity.
        _rb->SetVelocity(engine::Vec3(forward.x * _speed, velocity.y, forward.z * _speed));
        transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), facing, step * kTurnRate));
        SetAnimatorFloat("Speed", 1, kRunDamping);
        _runTime += step;
        // Past the limit its own position becomes the target, so the next step counts as arrived
        // and a blocked bot idles and then picks another target.
        if (_runTime > kGiveUpRunTime) {
            _runTime = 0;
            _des = position;
        }
        // Drawn just when the last idle has run out; a wait still pending, such as the 10 s from
        // SetDestination, is kept for the arrival.
        if (_idleTime < 0)
            _idleTime = engine::Random::Shared().Range(0.0f, kMaxIdle);
        return;
    }
    _rb->SetVelocity(engine::Vec3(0, velocity.y, 0));
    _idleTime -= step;
    // After SetRandomDestination sets 0, the first step of 0.02 s gives -0.02 and a new target at
    // once.
    if (_idleTime < 0)
        _des = ForwardTarget();
    SetAnimatorFloat("Speed", 0, kRunDamping);
}

void ColorRaceBot::SetDestination(const engine::Vec3& des) {
    _des = des;
    _idleTime = kOrderedIdleTime;
    _runTime = 0;
}

void ColorRaceBot::SetRandomDestination() {
    _des = transform().position();
    _idleTime = 0;
}

engine::Transform* ColorRaceBot::GetHeadTrans() const {
    BotHead* head = gameObject().GetComponentInChildren<BotHead>(true);
    return head ? &head->transform() : &transform();
}

void ColorRaceBot::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(RaceTags::kFinish))
        Finish();
    if (other.CompareTag(RaceTags::kGround))
        Dead();
}

void ColorRaceBot::Finish() {
    if (_isFinish || _isRagDoll)
        return;
    _isFinish = true;
    if (_rb)
        _rb->SetVelocity(engine::Vec3(0, 0, 0));
    engine::Tween::Rotate(transform(), engine::Vec3(0, 180, 0), kFinishTurnTime);
    SetAnimatorFloat("Dancing", static_cast<float>(engine::Random::Shared().Range(0, kDanceCount)));
    SetAnimatorFloat("Speed", kDancingSpeed);
}

// _isFinish isn't tested, so a bot that has finished can still go limp, whereas Finish refuses one
// that has fallen.
void ColorRaceBot::Dead() {
    if (_isRagDoll)
        return;
    _isRagDoll = true;
    CameraJuice::Shake(0.2f);
    if (_ragDollController)
        _ragDollController->SetRagDoll(true);
    if (ConfigManager* config = Cfg(); config && skinManager && skinManager->currentSkinGroup)
        AudioAssistant::Shot(config->GetSkinSound(skinManager->currentSkinGroup->skin));
    StartRoutine(HideLater());
}

engine::Routine ColorRaceBot::HideLater() {
    co_await engine::WaitForSecondsRealtime{kHideAfterFall};
    gameObject().SetActive(false);
}

void ColorRaceBot::SetAnimatorFloat(const char* name, float value, float dampTime) {
    engine::Animator* animator = skinManager ? skinManager->animator() : nullptr;
    if (!animator)
        return;
    // Damping runs on the physics step since the damped calls come from FixedUpdate; Finish passes
    // none, so its values are set directly.
    if (dampTime > 0)
        animator->SetFloat(name, value, dampTime, engine::Time::fixedDeltaTime());
    else
        animator->SetFloat(name, value);
}

}  // namespace game
