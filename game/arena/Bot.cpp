/*
 * Steers a bot between destinations while it stands, hands its body to the ragdoll when it is hit,
 * and takes it out of the arena when it falls or is squashed. Update runs Move only for a bot that
 * is not limp and has a platform under it; the collision callbacks keep that platform flag. A
 * survivable Hit starts GetUp, which waits for the head to land and disables the ragdoll, and
 * OnStoodUp then clears the limp state. Fall, Death and an instantly deadly Hit each report to the
 * arena through RemoveBot. _hitTime links hits to falls: while it is above 0, a fall is credited
 * to the player.
 */
#include "game/arena/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/BotHead.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/CharacterContacts.h"
#include "game/arena/GameController.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Name.h"
#include "game/arena/RagDollController.h"
#include "game/arena/SkinManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/VLVibrate.h"
#include "game/core/ConfigManager.h"

namespace game {

namespace {
constexpr float kSpeedDamping = 0.05f;
constexpr float kTurnRate = 10;  // share of the way to the destination's yaw per second
constexpr int kIdlePoseCount = 5;
constexpr float kExplosionRadius = 5;
constexpr float kNearbyTileRadius = 1;
constexpr float kSquashDelay = 0.3f;
constexpr float kSquashTime = 0.1f;
constexpr float kSquashedHeight = 0.01f;
constexpr float kSquashLift = 0.1f;
constexpr float kRemoveAfterDeath = 0.5f;
constexpr float kDestroyAfterRemove = 0.5f;
constexpr std::array<TypeSound, 3> kPunches{TypeSound::Punch1, TypeSound::Punch2, TypeSound::Punch3};
}  // namespace

// Without a config the speed is 0, so the bot turns towards its destination but does not run.
void Bot::Start() {
    ConfigManager* config = Cfg();
    _speed = config ? config->gameCfg.BotSpeed : 0;
    _idleTime = engine::Random::Shared().Range(0.0f, kMaxIdleTime);
    _runTime = 0;
    _collisionTime = 0;
    _hitTime = 0;
    _randomDestination = true;
    _moveAllow = true;
    _des = NewWanderPoint();

    _rb = GetComponent<engine::Rigidbody>();
    _ragDollController = GetComponent<RagDollController>();
    _head = gameObject().GetComponentInChildren<BotHead>(true);
    if (_ragDollController)
        _ragDollController->OnDisableRagDoll.Add(this, &Bot::OnStoodUp);

    _hitAllow = true;
    if (_ragDollController)
        _ragDollController->SetRagDoll(false);
}

// With the idle time at 0, the bot makes no pause at its next arrival: the first frame there takes
// it below 0 and a new point is drawn.
void Bot::OnStoodUp() {
    _isRagDoll = false;
    if (PlatformsFalling())
        SetAnimatorFloat("Speed", 0);
    else
        _idleTime = 0;
}

bool Bot::PlatformsFalling() const {
    GameController* arena = GameController::Existing();
    return arena && arena->isPlatformFalling();
}

// In a falling-tiles level the ground is probed afresh on each call; elsewhere the flag kept by
// the collision callbacks decides.
bool Bot::OnPlatformNow() const {
    if (InFallingTilesLevel())
        return TileBelow(transform().position());
    return _isOnPlatform;
}

engine::Vec3 Bot::NewWanderPoint() const {
    if (InFallingTilesLevel())
        return GetNearbyTile();
    GameController* arena = GameController::Existing();
    return arena ? arena->GetRandomPos() : transform().position();
}

// Returning the bot's own position makes Move see an arrival at once. The idle time stays below 0
// then, so the search is repeated on the next frame until a tile turns up.
engine::Vec3 Bot::GetNearbyTile() const {
    std::vector<MiniPlatform*> tiles;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(transform().position(), kNearbyTileRadius, ArenaLayers::kTileMask)) {
        MiniPlatform* tile = collider->gameObject().GetComponentInParent<MiniPlatform>();
        // A tile reached through several colliders is listed once, so that each tile has the same
        // chance in the draw.
        if (tile && !tile->disappear && std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    }
    if (tiles.empty())
        return transform().position();
    return tiles[engine::Random::Shared().Range(0, static_cast<int>(tiles.size()))]->transform().position();
}

float Bot::DrawIdleTime() const {
    return engine::Random::Shared().Range(0.0f,
                                          InFallingTilesLevel() ? kMaxIdleTimeFallingTiles : kMaxIdleTime);
}

void Bot::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // Limp from the ground trigger too: turning the carried root would drag the fallen limbs round.
    const bool limp = _isRagDoll || (_ragDollController && _ragDollController->isRagDoll());
    if (!limp && OnPlatformNow()) {
        if (PlatformsFalling()) {
            // Standing still: no steering, and no sliding on from the last run either.
            if (_rb && !_rb->isKinematic()) {
                // The vertical speed is kept so that gravity still acts on the bot while its
                // sideways motion stops.
                const engine::Vec3 velocity = _rb->velocity();
                _rb->SetVelocity(engine::Vec3(0, velocity.y, 0));
            }
            SetAnimatorFloat("Speed", 0);
            return;
        }
        Move(deltaTime);
    }
    // Runs down while the bot is limp or in the air too, so the credit window covers the whole
    // flight after a hit. The early return above skips it.
    _hitTime -= deltaTime;
}

void Bot::Move(float deltaTime) {
    if (!_moveAllow || !_rb)
        return;
    const engine::Vec3 position = transform().position();
    // Height is left out: a destination 0.5 away sideways and 2 lower counts as 0.5 away, which is
    // an arrival at the usual 0.7.
    const engine::Vec3 toDestination(_des.x - position.x, 0, _des.z - position.z);
    const float distance = engine::Vector3::Magnitude(toDestination);
    const float arrival = InFallingTilesLevel() ? kArrivalDistanceFallingTiles : kArrivalDistance;
    engine::Animator* animator = skinManager ? skinManager->animator() : nullptr;

    if (distance < arrival) {
        const engine::Vec3 velocity = _rb->velocity();
        // A squashed bot has its colliders off, so nothing would hold it up; zero vertical speed
        // keeps it from sinking before it turns kinematic.
        _rb->SetVelocity(engine::Vec3(0, _isSmashed ? 0 : velocity.y, 0));
        if (!PlatformsFalling())
            _idleTime -= deltaTime;
        // The next frame finds the new point out of reach and starts the run. After an order the
        // idle time starts at 10 s, which is how long the bot holds its place before it wanders
        // off.
        if (_idleTime < 0)
            _des = NewWanderPoint();
        // The pose is drawn once during a run and applied once on arrival; the flag keeps a
        // standing bot from setting it again every frame.
        if (_isPoseRandomized) {
            _isPoseRandomized = false;
            SetAnimatorFloat("RandomPose", _rdPose);
            if (animator)
                animator->speed = 1;
        }
        SetAnimatorFloat("Speed", 0, kSpeedDamping);
        return;
    }

    const engine::Quat facing = engine::Quaternion::LookRotation(toDestination);
    // Turns by a share of the remaining angle, so the turn slows as it closes in: a 0.02 s frame
    // covers 0.2 of what is left. The direction has no height and is at least the arrival distance
    // long, so the facing stays level and well defined.
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), facing, deltaTime * kTurnRate));
    const engine::Vec3 forward = transform().forward();
    const float vertical = _isSmashed ? _speed * forward.y : _rb->velocity().y;
    _rb->SetVelocity(engine::Vec3(_speed * forward.x, vertical, _speed * forward.z));
    if (PlatformsFalling()) {
        _des = position;
        SetAnimatorFloat("Speed", 0);
        return;
    }
    SetAnimatorFloat("Speed", 1, kSpeedDamping);
    _runTime += deltaTime;
    // Frees a bot that cannot reach its point: its own position becomes the destination, so the
    // next frame counts as an arrival. An arrival does not reset _runTime, so it adds up over
    // wander runs: after two runs of 2 s, the third ends a little over 1 s in.
    if (_runTime > kGiveUpRunTime) {
        _runTime = 0;
        _des = position;
    }
    if (!_isPoseRandomized) {
        _isPoseRandomized = true;
        // The upper bound is exclusive, so this draws a whole number from 1 to 5.
        _rdPose = static_cast<float>(engine::Random::Shared().Range(1, kIdlePoseCount + 1));
    }
    // Drawn only once the last pause is used up, so the 10 s set by SetDestination survive the run
    // to the ordered place.
    if (_idleTime < 0)
        _idleTime = DrawIdleTime();
}

void Bot::SetDestination(const engine::Vec3& des) {
    _des = des;
    _randomDestination = false;
    _runTime = 0;
    _idleTime = kOrderedWaitTime;
    _collisionTime = 0;
}

// Standing on its own destination with no idle time left, the bot draws a new point in its next
// Move.
void Bot::SetRandomDestination() {
    _des = transform().position();
    _randomDestination = true;
    _idleTime = 0;
    _collisionTime = 0;
}

void Bot::OnCollisionEnter(const engine::Collision& collision) {
    HandleContact(collision);
}

void Bot::OnCollisionStay(const engine::Collision& collision) {
    HandleContact(collision);
}

void Bot::HandleContact(const engine::Collision& collision) {
    if (IsTagged(collision, ArenaTags::kPlatform)) {
        _isOnPlatform = true;
        GameController* arena = GameController::Existing();
        // Stay contacts come through here as well, so a tile the bot already stands on when the
        // game starts is set off then, without a new landing.
        if (arena && arena->isGameStart()) {
            if (MiniPlatform* tile = ContactComponent<MiniPlatform>(collision))
                StartRoutine(tile->Disappear());
        }
        return;
    }
    if (!IsTagged(collision, ArenaTags::kBot))
        return;
    // Adds up over contact reports and is cleared only by a new destination, so short bumps count
    // together. At 0.02 s per report, the bot changes course after roughly 25 of them.
    _collisionTime += engine::Time::deltaTime();
    if (_collisionTime <= kPushTolerance)
        return;
    // Stuck against another bot: pick somewhere else.
    if (_randomDestination) {
        SetRandomDestination();
    } else if (GameController* arena = GameController::Existing()) {
        // An ordered bot is sent to another platform and stays under orders, instead of going back
        // to wandering.
        SetDestination(arena->GetRandomPlatformPos(false));
    }
}

void Bot::OnCollisionExit(const engine::Collision& collision) {
    if (!IsTagged(collision, ArenaTags::kPlatform))
        return;
    // Leaving one platform for its neighbour also ends a contact. Only a bot no higher than the
    // platform's origin has dropped off; one still above it keeps its footing.
    const bool above = transform().position().y > ContactOrigin(collision).y;
    if (above != _isOnPlatform)
        SetOnPlatform(above);
}

void Bot::SetOnPlatform(bool value) {
    _isOnPlatform = value;
    if (_ragDollController)
        _ragDollController->ShowShadow(value);
}

void Bot::OnTriggerEnter(engine::Collider& other) {
    // _isRagDoll is left alone here, so a bot that walked off by itself is not credited to the
    // player for being limp.
    if (other.CompareTag(ArenaTags::kGround) && _ragDollController)
        _ragDollController->SetRagDoll(true);
    // A bot that drops while still standing has its head's collider off, so
    // the head cannot report the fall trigger: the body does. (Limp, the body
    // stays where it went down and the head reports it.)
    if (other.CompareTag(ArenaTags::kFall))
        Fall();
}

// The points are taken by value because a routine can outlive the caller's variables.
engine::Routine Bot::Hit(float strength, engine::Vec3 explodePoint, float upwardModifier,
                         engine::Vec3 contactPoint, bool instantDead) {
    if (!_hitAllow || _isSmashed)
        co_return;
    _hitTime = kCreditWindow;
    if (flashEffect)
        flashEffect->HitFX();
    if (hitFx)
        world().Instantiate(hitFx, contactPoint, engine::Quaternion::identity, transform().parent());
    if (!instantDead) {
        VLVibrate::Haptic(VlHapticTypes::MediumImpact);
        AudioAssistant::ShotRandom(kPunches);
        CameraJuice::Shake(0.3f);
    } else {
        // The grab pack's slam: the big hit.
        CameraJuice::Shake(0.5f);
        CameraJuice::HitStop(4);
    }
    // A wait left over from an earlier hit would stand the bot up in the middle of this new fall.
    if (_getUpRoutine)
        StopRoutine(_getUpRoutine);
    _getUpRoutine = {};
    _hitAllow = false;
    if (_ragDollController)
        _ragDollController->SetRagDoll(true);
    _isRagDoll = true;
    if (_ragDollController)
        _ragDollController->ThrowLimbs(strength, explodePoint, kExplosionRadius, upwardModifier);
    if (instantDead) {
        HideName();
        if (GameController* arena = GameController::Existing())
            arena->RemoveBot(this);
        // The cool-down below is not reached, so _hitAllow stays false and later hits on this bot
        // are ignored.
        co_return;
    }
    _getUpRoutine = StartRoutine(GetUp());
    // The cool-down runs on the bot: a hitter that goes away meanwhile (the
    // player replaced by a revive) must not leave the bot unhittable.
    Invoke("HitCooldown", kHitCooldown, [this] { _hitAllow = true; });
}

// The head's landing starts the 1.5 s delay; without a head only the delay applies. The platform
// is not checked again after it.
engine::Routine Bot::GetUp() {
    // Polled frame by frame (the routine dies with the bot, so the head is there).
    while (_head && !_head->isOnPlatform)
        co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kGetUpDelay};
    if (_ragDollController)
        _ragDollController->DisableRagDoll();
}

void Bot::Fall() {
    if (_fallen)
        return;
    _fallen = true;
    // Ends a pending GetUp, which would otherwise stand the bot up after it has left the arena.
    StopAllRoutines();
    _getUpRoutine = {};
    GameController* arena = GameController::Existing();
    // Hit 3 s ago, a bot has about 1 s of credit left and counts for the player even if it is back
    // on its feet; after 5 s of walking it does not.
    if ((_isRagDoll || _hitTime > 0) && arena)
        arena->IncreasePlayerSize();
    if (ConfigManager* config = Cfg(); config && skinManager && skinManager->currentSkinGroup)
        AudioAssistant::Shot(config->GetSkinSound(skinManager->currentSkinGroup->skin));
    if (arena)
        arena->RemoveBot(this);
    HideName();
}

// The squash starts after 0.3 s and ends at 0.4 s. _isSmashed is set at once, so hits are ignored
// from the first moment, while steering goes on until the tween starts.
void Bot::Smashed(std::function<void()> onComplete) {
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(false);
    _isSmashed = true;
    // A bot squashed while down must not stand up again (that would turn its collider back on).
    if (_getUpRoutine)
        StopRoutine(_getUpRoutine);
    _getUpRoutine = {};
    engine::Ref<Bot> self(this);
    engine::Tween::ScaleY(transform(), kSquashedHeight, kSquashTime)
        .SetDelay(kSquashDelay)
        .OnStart([self] {
            if (!self)
                return;
            if (self->flashEffect)
                self->flashEffect->HitFX();
            self->_moveAllow = false;
            // Physics must let go of the body before it is lifted and flattened.
            if (self->_rb)
                self->_rb->SetKinematic(true);
            self->transform().SetPosition(self->transform().position() + engine::Vec3(0, kSquashLift, 0));
            if (engine::Animator* animator = self->skinManager ? self->skinManager->animator() : nullptr)
                animator->SetEnabled(false);
        })
        .OnComplete([self, onComplete = std::move(onComplete)] {
            // Runs even if the bot has been destroyed meanwhile, so the caller is told in either
            // case; Death needs the bot itself.
            if (onComplete)
                onComplete();
            if (self)
                self->StartRoutine(self->Death());
        });
}

// Counted from the call to Smashed, the knock-out comes at 0.4 s, the removal from the arena at
// 0.9 s and the destruction at 1.4 s.
engine::Routine Bot::Death() {
    if (GameController* arena = GameController::Existing())
        arena->IncreasePlayerSize();
    VLVibrate::Haptic(VlHapticTypes::MediumImpact);
    CameraJuice::Shake(0.35f);
    if (deathFx) {
        if (engine::GameObject* effect = world().Instantiate(deathFx, transform().parent()))
            effect->transform().SetPosition(transform().position());
    }
    co_await engine::WaitForSeconds{kRemoveAfterDeath};
    if (GameController* arena = GameController::Existing())
        arena->RemoveBot(this);
    co_await engine::WaitForSeconds{kDestroyAfterRemove};
    world().Destroy(&gameObject());
}

engine::Transform* Bot::GetHeadTrans() const {
    if (_head)
        return &_head->transform();
    // Start fills _head, so a caller that asks before then gets a fresh search.
    BotHead* head = gameObject().GetComponentInChildren<BotHead>(true);
    return head ? &head->transform() : &transform();
}

void Bot::HideName() {
    if (nickName)
        nickName->gameObject().SetActive(false);
}

// With a dampTime the value glides towards its target over several frames, so it must be set again
// each frame; with 0 it jumps there.
void Bot::SetAnimatorFloat(const char* name, float value, float dampTime) {
    engine::Animator* animator = skinManager ? skinManager->animator() : nullptr;
    if (!animator)
        return;
    if (dampTime > 0)
        animator->SetFloat(name, value, dampTime, engine::Time::deltaTime());
    else
        animator->SetFloat(name, value);
}

}  // namespace game
