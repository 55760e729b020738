#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class RagDollController;
class SkinManager;

// A runner of the color race: it hops 10 to 20 units forward at a time,
// standing a moment between hops, heads where the race sends it when a
// color is called, and stands still while the other colors are down. It
// dances when it crosses the finish and is taken out when it falls to the
// ground; neither changes the player's result. Made inactive by the race
// controller under its spawn.
class ColorRaceBot : public GameBehaviour {
public:
    engine::Ref<SkinManager> skinManager;  // a random skin other than the player's
    bool moveAllow = false;                // the race lets the bots run

    static constexpr float kArrivalDistance = 0.7f;
    static constexpr float kMaxStartIdle = 1.5f;
    static constexpr float kMaxIdle = 1;
    static constexpr float kGiveUpRunTime = 5;
    static constexpr float kOrderedIdleTime = 10;
    static constexpr float kHopMin = 10;  // a forward target lies this far ahead at least
    static constexpr float kHopMax = 20;
    static constexpr float kTurnRate = 10;  // share of the way to the target's yaw per second
    static constexpr float kRunDamping = 0.05f;
    static constexpr float kWaitDamping = 0.5f;
    static constexpr float kFinishTurnTime = 0.3f;
    static constexpr float kHideAfterFall = 2;  // real seconds

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The race sends the bot to des; it waits there up to 10 s.
    void SetDestination(const engine::Vec3& des);
    // Gives up its target: on its next step it stands and at once picks a
    // new forward one.
    void SetRandomDestination();
    // The head bone (the name label follows it); the bot's own transform
    // without a head marker.
    engine::Transform* GetHeadTrans() const;

    // Crossed the finish: stops for good and dances. Once.
    void Finish();
    // Fell to the ground: limp, the skin's scream, hidden 2 s later. Once.
    void Dead();

    bool IsOnPlatform() const;
    bool isFinish() const { return _isFinish; }
    bool isRagDoll() const { return _isRagDoll; }
    engine::Vec3 destination() const { return _des; }
    float idleTime() const { return _idleTime; }
    float runTime() const { return _runTime; }

private:
    void Move(float step);
    void SetAnimatorFloat(const char* name, float value, float dampTime = 0);
    engine::Vec3 ForwardTarget() const;
    engine::Routine HideLater();

    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<RagDollController> _ragDollController;
    bool _isFinish = false;
    float _speed = 0;
    float _runTime = 0;
    float _idleTime = 0;
    bool _isRagDoll = false;
    engine::Vec3 _des{0, 0, 0};
};

}  // namespace game
