#pragma once

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class GameObject;
class Ragdoll;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class SkinManager;

// Switches a character between animated (standing) and limp (ragdoll), and
// stands a limp one up again. Sits on the character's root next to its
// rigid body, which it gives the rig's Ragdoll as carrier. Standing: the
// limbs are kinematic with their colliders off and the root's body and
// colliders carry the character under its animator. Limp: the limbs fall and
// collide, the root is carried kinematically and no animation runs. Only the
// rig's limbs and the root switch: the target zone, beside the rig, keeps its
// own collider and body whatever the state.
class RagDollController : public GameBehaviour {
public:
    engine::Ref<SkinManager> skinManager;        // its current group gives the hip and the animator
    engine::Ref<engine::GameObject> fakeShadow;  // blob shadow shown while standing
    engine::Signal<> OnDisableRagDoll;           // the character has stood up again

    void Awake() override;
    void Start() override;

    // Limp at once (true) or standing at once (false). Going limp stops the
    // tweens on the root; standing puts the hip back to its rest pose.
    void SetRagDoll(bool enable);
    // Stands a limp character up where its body lies: the root jumps under
    // the hip, turns upright over 0.3 s and goes back to its height; then the
    // animator runs again, OnDisableRagDoll is dispatched and the shadow shows.
    void DisableRagDoll();

    // Records the current group's hip and its rest pose.
    void SetHip();

    // Shows or hides the blob shadow (no-op without one).
    void ShowShadow(bool visible);
    // Throws every limb by an explosion impulse of strength at point (a hit
    // on a character that has just gone limp).
    void ThrowLimbs(float strength, const engine::Vec3& point, float radius, float upwardModifier);

    bool isRagDoll() const { return _isRagDoll; }
    engine::Transform* hip() const { return _hip.Get(); }
    // The limbs' bodies (none without a Ragdoll).
    const std::vector<engine::Rigidbody*>& bodies() const;

private:
    void OnSkinChanged();
    void SetAnimatorEnabled(bool enabled);

    engine::Ref<engine::Transform> _hip;
    engine::Ref<engine::Ragdoll> _ragdoll;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vec3 _hipInitPos{0, 0, 0};
    engine::Vec3 _hipInitRot{0, 0, 0};  // Euler degrees, each in [0, 360)
    engine::Vec3 _posOffset{0, 0, 0};
    bool _isRagDoll = false;
};

}  // namespace game
