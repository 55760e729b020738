/*
 * Runs the steered character through a level: every physics step turns the stick into velocity and
 * facing, while the contact callbacks keep track of whether it stands on a platform. A few shared
 * flags decide what happens: _isDancing stops the steering until Init clears it, _isOnPlatform
 * separates running from falling in ordinary levels, and _hitAllow says whether running into a bot
 * knocks it. Awake has to come before Init, which goes back to the scale recorded there. A level
 * is lost through OnTriggerEnter or Hit and won through VictoryDancing, and these pass the result
 * to the arena controller when there is one.
 */
#include "game/arena/Player.h"

#include <algorithm>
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
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/Bot.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/CharacterContacts.h"
#include "game/arena/GameController.h"
#include "game/arena/GrabPack.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Name.h"
#include "game/arena/PlayerHead.h"
#include "game/arena/RagDollController.h"
#include "game/arena/Scanner.h"
#include "game/arena/SkinManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/VLVibrate.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"

namespace game {

namespace {
constexpr float kSpeedDamping = 0.05f;  // seconds the "Speed" parameter takes to follow the stick
constexpr float kTurnBlend = 0.3f;      // share of the way to the stick's direction per physics step
constexpr float kNoInput = 1e-10f;      // squared stick length below which the stick is released
constexpr float kGrowthSpeedUp = 1.05f;
constexpr float kGrowthTime = 0.3f;
constexpr int kCrownFromKill = 3;
constexpr float kChargeStrengthPerSpeed = 3;
constexpr float kChargeBaseStrength = 5;
constexpr float kChargeUpOnBody = 0.2f;  // upward factor of a charge into a bot's body
constexpr float kChargeUpOnLimb = 0.8f;  // into a limb of a bot already down
constexpr float kBombRadius = 5;
constexpr float kJumpCheckDelay = 0.1f;
constexpr float kJumpImpulse = 80;
constexpr float kJumpRecover = 0.5f;
constexpr float kDanceTurnTime = 0.5f;
constexpr int kDanceCount = 7;     // "Dancing" 0...6
constexpr int kIdlePoseCount = 5;  // "RandomPose" 1...5
constexpr float kBackpackPreviewPose = -1;
constexpr float kDancingSpeed = -1;
}  // namespace

void Player::Awake() {
    Instance = this;
    _currentMultiplier = 1;
    _hitAllow = true;
    controlAllow = true;
    ConfigManager* config = Cfg();
    // Without a config the speed is 0: the player still turns and animates but stays where it is.
    _speed = config ? config->gameCfg.PlayerSpeed : 0;
    killCount = 0;
    // Taken before any growth. Init restores this scale and IncreaseSize multiplies it, so
    // recording it later would count growth twice.
    _initScale = transform().localScale();
    _rb = GetComponent<engine::Rigidbody>();
    _ragDollController = GetComponent<RagDollController>();
    _mainCamera = engine::Camera::main();

    if (GameController* arena = GameController::Existing()) {
        // Only the newest player answers the end of the bots.
        arena->OnKillAllBot.RemoveAll();
        arena->OnKillAllBot.Add(this, &Player::OnKillAllBot);
    }
}

// _listening keeps the handlers to one subscription. When there is no event manager yet it stays
// false, and the next enable tries again.
void Player::OnEnable() {
    if (_listening)
        return;
    if (EventGlobalManager* events = Evm()) {
        events->OnOpenShop.Add(this, &Player::OnOpenShop);
        events->OnCloseShop.Add(this, &Player::OnCloseShop);
        _listening = true;
    }
}

void Player::OnDisable() {
    if (!_listening)
        return;
    _listening = false;
    if (EventGlobalManager* events = EventGlobalManager::Existing()) {
        events->OnOpenShop.Remove(this, &Player::OnOpenShop);
        events->OnCloseShop.Remove(this, &Player::OnCloseShop);
    }
}

// A player in the air skips the dance here and gets another chance from HandleContact when it
// lands. Falling-tiles levels start it in either state.
void Player::OnKillAllBot() {
    if (_isOnPlatform || InFallingTilesLevel())
        VictoryDancing(true);
}

void Player::OnOpenShop() {
    VictoryDancing(false);
}

// A full Init, because the shop's dance also turned the player and left "Speed" at -1.
void Player::OnCloseShop() {
    Init();
}

void Player::Init() {
    // Taken as standing before a contact has reported it, so the first contact from above does not
    // count as a landing.
    _isOnPlatform = true;
    _isDancing = false;
    // Outside falling-tiles levels this stays false, which makes Jump do nothing.
    _jumpAllow = InFallingTilesLevel();
    if (_ragDollController)
        _ragDollController->ShowShadow(true);

    transform().SetPosition(engine::Vec3(0, 0, 0));
    transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    transform().SetLocalScale(_initScale);
    _currentMultiplier = 1;
    SetCameraDistances();

    SetAnimatorFloat("Speed", 0);
    SetAnimatorFloat("RandomPose", 0);
}

bool Player::OnPlatformNow() const {
    if (InFallingTilesLevel())
        return TileBelow(transform().position());
    return _isOnPlatform;
}

void Player::FixedUpdate() {
    const float horizontal = engine::Input::GetAxis("Horizontal");
    const float vertical = engine::Input::GetAxis("Vertical");
    // Limp (lost): the stick no longer turns the carried root, which would drag the limbs round.
    if (_isDancing || !_rb || (_ragDollController && _ragDollController->isRagDoll()))
        return;
    const float magnitude = std::sqrt(horizontal * horizontal + vertical * vertical);
    // The length is compared squared, so a stick pushed less than 0.00001 counts as let go.
    const bool released = horizontal * horizontal + vertical * vertical < kNoInput;
    engine::Animator* animator = skinManager ? skinManager->animator() : nullptr;

    if (!OnPlatformNow()) {
        // Falling: the stick still steers, gravity keeps the vertical speed.
        if (released)
            return;
        TurnTowards(horizontal, vertical);
        _rb->SetVelocity(engine::Vec3(horizontal * _speed, _rb->velocity().y, vertical * _speed));
        return;
    }

    // On the ground the vertical speed is set to 0 and a centred stick gives no velocity, so the
    // player stops without sliding. controlAllow is not asked here: during an attack the stick
    // still moves the body, while the turning stops and "Speed" runs down to 0.
    _rb->SetVelocity(engine::Vec3(horizontal * _speed, 0, vertical * _speed));
    if (animator)
        animator->SetFloat("Speed", controlAllow ? magnitude : 0, kSpeedDamping,
                           engine::Time::fixedDeltaTime());

    if (released) {
        // isMoving makes the release a single event: Smash is called on the first released step
        // after a run, not on every idle one. The flag is set below the controlAllow check, so
        // pushing the stick during an attack does not arm another.
        if (isMoving) {
            isMoving = false;
            if (scanner)
                scanner->Smash();
        }
        _isPoseRandomized = false;
        return;
    }
    if (!controlAllow)
        return;
    isMoving = true;
    // The run plays as fast as the stick is pushed: half-way gives 0.5. VictoryDancing has to set
    // it back to 1.
    if (animator)
        animator->speed = magnitude;
    // One pose is drawn for each run. Without the flag, which the release clears, a new one would
    // be drawn every physics step.
    if (!_isPoseRandomized) {
        _isPoseRandomized = true;
        // The integer range leaves out its upper bound, hence the + 1 to reach pose 5.
        _rdPose = static_cast<float>(engine::Random::Shared().Range(1, kIdlePoseCount + 1));
        SetAnimatorFloat("RandomPose", _rdPose);
    }
    TurnTowards(horizontal, vertical);
}

void Player::TurnTowards(float horizontal, float vertical) {
    const engine::Quat target = engine::Quaternion::LookRotation(engine::Vec3(horizontal, 0, vertical));
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), target, kTurnBlend));
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
    HandleContact(collision);
}

void Player::OnCollisionStay(const engine::Collision& collision) {
    HandleContact(collision);
}

void Player::HandleContact(const engine::Collision& collision) {
    if (IsTagged(collision, ArenaTags::kPlatform)) {
        const bool above = transform().position().y > ContactOrigin(collision).y;
        // Worked out before SetOnPlatform overwrites the flag it is compared with.
        const bool landed = above && !_isOnPlatform;
        if (above != _isOnPlatform)
            SetOnPlatform(above);
        GameController* arena = GameController::Existing();
        // The last bot may have gone while the player was in the air, when no
        // dance could start; a bonus level never announces it again.
        if (landed && arena && arena->isGameStart() && !arena->isLevelPass())
            arena->CheckBot();
        if (arena && arena->isGameStart()) {
            if (MiniPlatform* tile = ContactComponent<MiniPlatform>(collision))
                StartRoutine(tile->Disappear());
        }
        return;
    }
    if (IsTagged(collision, ArenaTags::kBot) && isMoving && _hitAllow && !InFallingTilesLevel()) {
        float upward = kChargeUpOnBody;
        // A Bot on the touched object itself means the body was hit; one found only through the
        // parents means a limb.
        Bot* bot = ContactComponent<Bot>(collision);
        if (!bot) {
            upward = kChargeUpOnLimb;
            bot = ContactParent<Bot>(collision);
        }
        if (!bot || !_rb)
            return;
        // Running at speed 4 gives 4 * 3 + 5 = 17. A player the collision has already stopped
        // still hits with 5.
        const float strength =
            engine::Vector3::Magnitude(_rb->velocity() * kChargeStrengthPerSpeed) + kChargeBaseStrength;
        const engine::Vec3 contact =
            collision.contacts.empty() ? bot->transform().position() : collision.contacts.front().point;
        StartRoutine(bot->Hit(strength, transform().position(), upward, contact, false));
    }
}

void Player::OnCollisionExit(const engine::Collision& collision) {
    if (!IsTagged(collision, ArenaTags::kPlatform) || !_isOnPlatform)
        return;
    // This clears the flag even if another platform is still touched; the next OnCollisionStay
    // from that one sets it again.
    SetOnPlatform(false);
    if (InFallingTilesLevel())
        StartRoutine(Jump());
}

// Contact changes go through here so that the blob shadow always follows the flag.
void Player::SetOnPlatform(bool value) {
    _isOnPlatform = value;
    if (_ragDollController)
        _ragDollController->ShowShadow(value);
}

void Player::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(ArenaTags::kGround))
        return;
    if (_ragDollController)
        _ragDollController->SetRagDoll(true);
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
    CameraJuice::Shake(0.5f);
    if (ConfigManager* config = Cfg(); config && skinManager && skinManager->currentSkinGroup)
        AudioAssistant::Shot(config->GetSkinSound(skinManager->currentSkinGroup->skin));
    if (GameController* arena = GameController::Existing())
        arena->LevelFail();
}

// The first wait lets a player who merely runs on to the next tile stay on the ground. _jumpAllow
// is tested after that wait, so when several exits start this routine close together, the first
// one through jumps and the others end.
engine::Routine Player::Jump() {
    co_await engine::WaitForSeconds{kJumpCheckDelay};
    if (TileBelow(transform().position()) || !_jumpAllow || !_rb)
        co_return;
    _jumpAllow = false;
    _rb->AddForce(engine::Vec3(0, kJumpImpulse, 0), engine::ForceMode::Impulse);
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr) {
        animator->ResetTrigger("Jump");
        animator->SetTrigger("Jump");
    }
    co_await engine::WaitForSeconds{kJumpRecover};
    _jumpAllow = true;
}

void Player::Hit(float strength, const engine::Vec3& explodePoint, float upwardModifier) {
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
    CameraJuice::Shake(0.8f);
    CameraJuice::HitStop(5);
    if (_ragDollController)
        _ragDollController->SetRagDoll(true);
    if (nickName)
        nickName->gameObject().SetActive(false);
    if (GameController* arena = GameController::Existing())
        arena->LevelFail();
    // Has to follow SetRagDoll: the limbs of a standing character are kinematic, and an impulse
    // would not move them.
    if (_ragDollController)
        _ragDollController->ThrowLimbs(strength, explodePoint, kBombRadius, upwardModifier);
}

void Player::IncreaseSize() {
    killCount += 1;
    if (killCount >= kCrownFromKill && skinManager)
        skinManager->ShowCrown(true);
    LevelFlow::OnKnockOut.Dispatch(killCount);

    ConfigManager* config = Cfg();
    // Checked only after the kill is counted, so the crown and the kill notice work with growth
    // switched off.
    if (!config || !config->gameCfg.SizeMultiplier)
        return;
    const GameConfig& tuning = config->gameCfg;
    // Tests the size before this kill, so the knock-out that reaches the cap still adds speed.
    // With a rate of 1.2 and a cap of 1.5 the size goes 1.2, 1.44, 1.5 and the speed rises three
    // times, to about 1.158 of its start; a fourth kill changes neither.
    if (_currentMultiplier < tuning.MaxSize) {
        if (buffFx)
            buffFx->Play();
        _speed *= kGrowthSpeedUp;
    }
    _currentMultiplier = std::min(_currentMultiplier * tuning.SizeMultiplierRate, tuning.MaxSize);
    // Aims at a multiple of the authored scale, not of the present one, so a kill in the middle of
    // an earlier tween still ends at the right size.
    engine::Tween::Scale(transform(), _initScale * _currentMultiplier, kGrowthTime)
        .SetEase(engine::Ease::Linear);
    SetCameraDistances();
}

void Player::SetCameraDistances() {
    // A player grown to 1.4 puts the cameras at 1.2 times their distance; the multiplier 1 that
    // Init sets gives 1.
    if (GameController* arena = GameController::Existing())
        arena->SetCameraDistanceFactor(1 + (_currentMultiplier - 1) * 0.5f);
}

void Player::EnableGrabPack() {
    if (GrabPack* pack = GetGrabPack())
        pack->SetVisible(true);
    if (scanner)
        scanner->SetVisible(true);
    // Only Awake sets this back to true, so it lasts as long as this player does, through Init as
    // well.
    _hitAllow = false;
}

void Player::SetBackpackPreview(bool preview) {
    SetAnimatorFloat("Dancing", preview ? kBackpackPreviewPose
                                        : static_cast<float>(engine::Random::Shared().Range(0, kDanceCount)));
}

void Player::VictoryDancing(bool winning) {
    if (_isDancing)
        return;
    engine::Vec3 euler = transform().eulerAngles();
    float yaw = euler.y;
    if (!_mainCamera)
        _mainCamera = engine::Camera::main();
    if (_mainCamera) {
        const engine::Vec3 toCamera = _mainCamera->transform().position() - transform().position();
        // A camera straight overhead gives no direction to face, so the present yaw is kept.
        // Otherwise an x, z offset of (5, 0) gives 90 degrees and (0, -5) gives 180.
        if (toCamera.x * toCamera.x + toCamera.z * toCamera.z > 1e-8f)
            yaw = engine::Mathf::Atan2(toCamera.x, toCamera.z) * engine::Mathf::Rad2Deg;
    }

    // FixedUpdate leaves the body alone once _isDancing is set, so without this the player would
    // slide on through its dance.
    if (_rb)
        _rb->SetVelocity(engine::Vec3(0, 0, 0));
    _isDancing = true;
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr)
        animator->speed = 1;
    SetAnimatorFloat("Dancing", static_cast<float>(engine::Random::Shared().Range(0, kDanceCount)));
    SetAnimatorFloat("Speed", kDancingSpeed);
    engine::Tween::Rotate(transform(), engine::Vec3(euler.x, yaw, euler.z), kDanceTurnTime);

    if (!winning)
        return;
    if (confettiFx)
        confettiFx->Play();
    if (GameController* arena = GameController::Existing())
        StartRoutine(arena->LevelPass(killCount));
}

GrabPack* Player::GetGrabPack() const {
    // The true includes inactive children: EnableGrabPack has to find the pack while it is still
    // hidden.
    return gameObject().GetComponentInChildren<GrabPack>(true);
}

engine::Transform* Player::GetHeadTrans() const {
    PlayerHead* head = gameObject().GetComponentInChildren<PlayerHead>(true);
    return head ? head->GetHeadTrans() : &transform();
}

// Asks for the animator on each call instead of keeping it, because it belongs to the current skin
// group and can change with the skin.
void Player::SetAnimatorFloat(const char* name, float value) {
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr)
        animator->SetFloat(name, value);
}

}  // namespace game
