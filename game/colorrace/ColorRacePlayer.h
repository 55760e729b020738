#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class RagDollController;
class SkinManager;

// The player's racer in the color race. Steered with the joystick
// ("Horizontal", "Vertical") while it stands and the race lets it; the stick
// sets its world x and z speed directly. It wins by touching the "Finish"
// trigger (a trophy, the victory screen) and loses by touching "Ground"
// (limp, the defeat screen). Made by the race controller under its spawn.
class ColorRacePlayer : public GameBehaviour {
public:
    engine::Ref<engine::ParticleSystem> confettiFx;  // played on finishing
    engine::Ref<SkinManager> skinManager;
    bool controlAllow = false;  // the race lets the player steer

    static constexpr float kSpeedDamping = 0.05f;  // seconds "Speed" takes to follow the stick
    static constexpr float kTurnBlend = 0.3f;      // share of the way to the stick's direction per step
    static constexpr float kFinishTurnTime = 0.3f;
    static constexpr float kScreenDelay = 1;  // real seconds before the level-end screen

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Crossed the finish: once, and only while steering. Stops, turns to
    // the cameras and dances, confetti and the win sound, one more trophy in
    // the saved data, and the victory screen a second later.
    void Finish();
    // Fell to the ground: limp, the skin's scream and the defeat screen a
    // second later. Once; never after a finish.
    void Dead();

    bool IsOnPlatform() const;
    bool isFinished() const { return _isFinish; }
    bool isDead() const { return _isDead; }
    float speed() const { return _speed; }

private:
    void SetAnimatorFloat(const char* name, float value);

    float _speed = 0;
    bool _isFinish = false;
    bool _isDead = false;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<RagDollController> _ragDollController;
};

}  // namespace game
