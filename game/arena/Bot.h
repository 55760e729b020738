#pragma once

#include <functional>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Collider;
class HighlightEffect;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class BotHead;
class Name;
class RagDollController;
class SkinManager;

// A computer-controlled opponent of the arena. It wanders from point to
// point over the platforms, runs where the arena orders it during a sticker
// round, goes limp when hit (by the player's charge or a bomb), gets up once
// its head is back on a platform, and leaves the game when its head passes
// the "Fall" trigger or the grab pack squashes it. A fall within 4 s of a
// hit (or while limp) and every squash count as the player's knock-out.
// Created inactive by the arena controller, which keeps the live ones.
class Bot : public GameBehaviour {
public:
    engine::Template hitFx;                            // made at the contact point of a hit
    engine::Template deathFx;                          // made where a squashed bot dies
    engine::Ref<engine::HighlightEffect> flashEffect;  // flashes on hits
    engine::Ref<Name> nickName;                        // the floating name tag
    engine::Ref<SkinManager> skinManager;              // a random skin other than the player's

    // Tuning of the wander and of the knock-out rules, in seconds and scene units.
    static constexpr float kArrivalDistance = 0.7f;
    static constexpr float kArrivalDistanceFallingTiles = 0.1f;
    static constexpr float kMaxIdleTime = 1.5f;
    static constexpr float kMaxIdleTimeFallingTiles = 0.5f;
    static constexpr float kGiveUpRunTime = 5;
    static constexpr float kPushTolerance = 0.5f;
    static constexpr float kCreditWindow = 4;
    static constexpr float kHitCooldown = 0.5f;
    static constexpr float kGetUpDelay = 1.5f;
    static constexpr float kOrderedWaitTime = 10;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The arena orders the bot to des; it waits there up to 10 s.
    void SetDestination(const engine::Vec3& des);
    // Back to wandering: a new point of its own on its next move.
    void SetRandomDestination();
    // A hit, started as a routine by whoever hits (the player, the arena's
    // bomb). Ignored during the 0.5 s after an earlier hit. Flash, spark and
    // (unless instantDead) a punch sound and vibration; limp, and every limb
    // thrown by an explosion impulse of strength at explodePoint (radius 5).
    // instantDead takes the bot out of the arena at once; otherwise it gets
    // up once its head lies on a platform again.
    engine::Routine Hit(float strength, engine::Vec3 explodePoint, float upwardModifier,
                        engine::Vec3 contactPoint, bool instantDead);
    // The grab pack squashes the bot: flat after 0.4 s, when onComplete runs,
    // then counted as a knock-out, removed after 0.5 s more and destroyed
    // after 1 s. Its own collider is off from the start.
    void Smashed(std::function<void()> onComplete);
    // The head (or, for a bot that drops while still standing, the body)
    // passed the "Fall" trigger: counted for the player when limp or hit
    // within the last 4 s; screams and leaves the arena. Once only.
    void Fall();
    // The head bone (the name tag follows it); the bot's transform without one.
    engine::Transform* GetHeadTrans() const;

    // Read access for the arena and tests.
    engine::Vec3 destination() const { return _des; }
    bool isRandomDestination() const { return _randomDestination; }
    bool isRagDoll() const { return _isRagDoll; }
    bool isSmashed() const { return _isSmashed; }
    bool isOnPlatform() const { return _isOnPlatform; }
    float hitTime() const { return _hitTime; }
    float idleTime() const { return _idleTime; }

private:
    void Move(float deltaTime);
    void HandleContact(const engine::Collision& collision);
    bool OnPlatformNow() const;
    bool PlatformsFalling() const;
    engine::Vec3 NewWanderPoint() const;
    // A tile within radius 1 that has not started to crumble; the bot's own
    // position when there is none.
    engine::Vec3 GetNearbyTile() const;
    float DrawIdleTime() const;
    void OnStoodUp();
    void SetOnPlatform(bool value);
    void HideName();
    void SetAnimatorFloat(const char* name, float value, float dampTime = 0);
    engine::Routine GetUp();
    engine::Routine Death();

    float _speed = 0;
    float _rdPose = 0;
    float _runTime = 0;
    float _idleTime = 0;
    float _collisionTime = 0;
    float _hitTime = 0;
    bool _hitAllow = true;
    bool _isPoseRandomized = false;
    bool _isRagDoll = false;
    bool _isOnPlatform = false;
    bool _randomDestination = true;
    bool _moveAllow = true;
    bool _isSmashed = false;
    bool _fallen = false;  // Fall ran: a head that bounces back through the trigger counts once
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<RagDollController> _ragDollController;
    engine::RoutineHandle _getUpRoutine;
    engine::Vec3 _des{0, 0, 0};
    engine::Ref<BotHead> _head;
};

}  // namespace game
