#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/LookAt.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: follows the time scale, frozen at 0
    UnscaledTime,  // real frame time, for interface animations
};

// Where a layer's current state is.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // loops played plus the current fraction
    float length = 0;          // seconds of one cycle at speed 1
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

// Plays an animation controller on the bones below its object: keeps the
// parameter values, runs the state machine, poses the bones once a frame
// (after every LateUpdate, from the animation system), then runs the look-at
// pass. A disabled animator leaves the bones alone (a ragdoll moves them);
// when it is enabled again its state machine restarts in the default state,
// keeping its parameter values. Parameters that the controller does not
// declare are reported once each and otherwise ignored.
class Animator : public Component {
public:
    // Playback speed: 1 normal, 0 frozen (the pose and the look-at pass still
    // apply). Negative values count as 0.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts playing the controller: binds its bones by name among the
    // object's descendants, sets every parameter to its default and enters
    // the default state. A null controller stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }
    // Finds the controller's bones again. A bone's rest pose is the one it
    // had when it was first bound, else the one a CharacterRig on this object
    // records, else its current local pose.
    void Rebind();
    // The transform bound to the controller's bone, or null.
    Transform* GetBone(const std::string& name) const;

    void SetFloat(const std::string& name, float value);
    // One damping step towards value: cur + (value - cur) * deltaTime / (dampTime + deltaTime);
    // a dampTime of 0 (or less) sets the value at once.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Set until a transition that tests it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Switches to the state at once, without a cross-fade. Without a
    // normalizedTime the state starts from its beginning unless it is already
    // playing, in which case it goes on. layer is -1 or 0 (one layer).
    // An unknown state is reported and changes nothing.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Look-at setters; they only work inside the look-at pass (an
    // onAnimatorIK listener) and must be set again in every pass: the pass
    // starts with weight 0. Elsewhere they are reported once and ignored.
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    void SetLookAtPosition(const Vec3& position);

    // Animation events of the states, dispatched after the frame's pose.
    Signal<const AnimationEvent&> onEvent;
    // The look-at pass (layer index), after the state pose is on the bones.
    Signal<int> onAnimatorIK;

    // Advances by deltaTime seconds (before speed) and poses the bones. The
    // animation system calls it every frame with the clock of updateMode.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        float normalizedTime = 0;
        float stateTime = 0;
        bool entered = true;  // not yet advanced: an event at the start time still fires
    };
    struct Rest {
        Vec3 position;
        Quat rotation;
    };

    int ParameterIndex(const std::string& name, AnimatorParameterType expected) const;
    void Enter(int state, float normalizedTime);
    void Advance(Playback& playback, float step, std::vector<AnimationEvent>* fired) const;
    bool TryTransitions();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition, int destination);
    void ComputePose(const Playback& playback, SkeletonPose& pose) const;
    void ApplyPose();
    void RunLookAtPass();
    void WarnOnce(const std::string& message) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    std::vector<Ref<Transform>> _bones;
    std::vector<Rest> _rest;
    Playback _current;
    Playback _previous;
    bool _inTransition = false;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    bool _restartOnEnable = false;
    SkeletonPose _pose;
    SkeletonPose _fadePose;
    bool _inLookAtPass = false;
    LookAtSettings _lookAt;
    mutable std::set<std::string> _warnings;
};

}  // namespace engine
