#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Camera;
class Collider;
class ParticleSystem;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class GrabPack;
class Name;
class RagDollController;
class Scanner;
class SkinManager;

// The character the person steers in the arena. It runs over the platforms
// with the joystick ("Horizontal", "Vertical"), knocks bots off by running
// into them, fires the grab pack when the joystick is released after a run,
// grows with every knock-out, dances when the level is won or the shop is
// open, and goes limp when it falls to the ground or a bomb hits it. One per
// built level, a child of the arena controller; the newest is Instance.
class Player : public GameBehaviour {
public:
    engine::Ref<engine::ParticleSystem> confettiFx;  // played when the level is won
    engine::Ref<engine::ParticleSystem> buffFx;      // played when a knock-out grows the player
    engine::Ref<Scanner> scanner;                    // the grab pack's target zone in front
    engine::Ref<Name> nickName;                      // the floating name tag
    bool isMoving = false;                           // the joystick was held on the previous physics step
    bool controlAllow = true;  // the joystick animates and turns the player (false during an attack)
    engine::Ref<SkinManager> skinManager;

    // The current player; null when there is none.
    static inline engine::Ref<Player> Instance;

    int killCount = 0;  // bots knocked out in this level

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The start pose: at the origin, turned 180 degrees about the vertical
    // axis, at the authored scale, standing, cameras at their authored
    // distance. Called by the arena set-up and when the shop closes.
    void Init();
    // Counts one knock-out (the crown shows from the third), shows the kill
    // notice and, when growth is on, grows by GameConfig.SizeMultiplierRate up
    // to MaxSize (5 % faster for every growth below the cap) and widens the
    // cameras by half the growth.
    void IncreaseSize();
    // Hands over the grab pack: its graphic and the target zone show, and
    // running into bots no longer knocks them.
    void EnableGrabPack();
    // A bomb hit: limp, the name tag hidden, the level lost, and every limb
    // thrown by an explosion impulse of strength at explodePoint (radius 5).
    void Hit(float strength, const engine::Vec3& explodePoint, float upwardModifier);
    // The shop's backpack tab: the preview pose ("Dancing" -1), else a random dance.
    void SetBackpackPreview(bool preview);
    // Stops and dances facing the camera; input is ignored from now on. A
    // winning dance also plays the confetti and starts the level-won routine.
    // Nothing when already dancing.
    void VictoryDancing(bool winning);

    // The grab pack among the player's children (shown or not), or null.
    GrabPack* GetGrabPack() const;
    // The head bone (the name tag follows it); the player's own transform
    // when the rig has no head marker.
    engine::Transform* GetHeadTrans() const;

    // Read access for the arena and tests.
    float speed() const { return _speed; }
    float currentMultiplier() const { return _currentMultiplier; }
    bool isOnPlatform() const { return _isOnPlatform; }
    bool isDancing() const { return _isDancing; }
    bool hitAllow() const { return _hitAllow; }
    engine::Vec3 initScale() const { return _initScale; }

private:
    void OnKillAllBot();
    void OnOpenShop();
    void OnCloseShop();
    void HandleContact(const engine::Collision& collision);
    // The ground test: the tiles' ray in falling-tiles levels, else the contact flag.
    bool OnPlatformNow() const;
    void TurnTowards(float horizontal, float vertical);
    void SetOnPlatform(bool value);
    void SetCameraDistances();
    void SetAnimatorFloat(const char* name, float value);
    engine::Routine Jump();

    float _speed = 0;
    float _rdPose = 0;
    float _currentMultiplier = 1;
    bool _isOnPlatform = true;
    bool _isPoseRandomized = false;
    bool _isDancing = false;
    bool _hitAllow = true;
    bool _jumpAllow = false;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<RagDollController> _ragDollController;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vec3 _initScale{1, 1, 1};
    bool _listening = false;
};

}  // namespace game
