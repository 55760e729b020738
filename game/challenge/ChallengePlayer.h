#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

class RagDollController;
class SkinManager;

// The player's character on the challenge course. It runs where the stick
// points while standing (or in a hop), rides moving and rotating platforms
// by becoming a child of the platform's parent while on top, hops by itself
// when it runs off an edge with no platform close below, loses a life when
// it touches a "Ground" trigger and wins at the "Finish" trigger.
class ChallengePlayer : public GameBehaviour {
public:
    static constexpr int kLives = 3;
    static constexpr float kHopImpulse = 80;  // on the 20 kg body: 4 m/s up

    engine::Ref<engine::ParticleSystem> confettiFx;
    engine::Ref<SkinManager> skinManager;
    engine::LayerMask platformLayerMask;  // what counts as a platform below for the hop test
    bool controlAllow = false;
    engine::Signal<> onPlayerDead;  // every lost life, after the count has dropped

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    int Health() const { return _health; }
    void Revive() { _isDead = false; }
    void ResetHealth() { _health = kLives; }
    // Off the platform it rides (no parent), the shadow shown, at rest: a
    // player put back on the course never reappears as a platform's child.
    void PlaceAt(const engine::Vec3& position);

    // A box cast just under the feet: something solid other than the player.
    bool IsOnGround() const;
    bool isOnPlatform() const { return _isOnPlatform; }
    bool isDead() const { return _isDead; }
    bool isJumping() const { return _isJumping; }
    bool hasFinished() const { return _finished; }
    float speed() const { return _speed; }

private:
    void HandlePlatformContact(const engine::Collision& collision);
    void SetShadow(bool visible);
    void Detach();
    void Finish();
    void Dead();
    engine::Routine Jump();
    engine::Routine AfterDeath();
    engine::Routine AfterFinish();
    void SetAnimatorFloat(const char* name, float value);

    bool _isOnPlatform = false;
    bool _isDead = false;
    bool _isJumping = false;
    bool _finished = false;
    float _speed = 0;
    int _health = kLives;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<RagDollController> _ragDollController;
};

}  // namespace game
