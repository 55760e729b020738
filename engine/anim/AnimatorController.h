#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonPose.h"

namespace engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter a controller declares, with the value every animator starts from.
struct AnimatorParameterDefinition {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools are stored as floats (true = 1)
};

// Tests of one parameter: If/IfNot for bools and triggers, Greater/Less for
// floats and ints, Equals/NotEqual for ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// A move from one state to another. Every condition must hold; with
// hasExitTime the source state must also have reached exitTime (normalised,
// counted over every loop played). The poses cross-fade over duration
// seconds of animator time. Triggers among the conditions are reset when the
// transition is taken.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.15f;
    // Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// What a state's motion reads to compute its pose.
struct MotionContext {
    const Animator& animator;
    float normalizedTime;  // loops played, with the fraction of the current one
    float stateTime;       // seconds of animator time since the state began
    // The parameter's value, or 0 when the controller has no such parameter.
    float Parameter(const std::string& name) const;
};

// Writes a state's pose (which starts as the rest pose) for the given moment.
using Motion = std::function<void(const MotionContext&, SkeletonPose&)>;

// A call made by a state when its time passes normalizedTime: once per loop
// for a looping state, once for the others. The listeners of the animator's
// onEvent signal receive it.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one cycle at speed 1; must be positive
    bool loop = true;
    float speed = 1;  // multiplies the animator's own speed
    Motion motion;    // none: the rest pose
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

// The description of a state machine shared by every animator that plays it:
// the bones it poses (names of transforms below the animator's object), its
// parameters, its states and transitions. Built once, read-only while played.
class AnimatorController {
public:
    explicit AnimatorController(std::string name, std::vector<std::string> bones = {});

    const std::string& name() const { return _name; }
    const std::vector<std::string>& bones() const { return _bones; }
    const std::vector<AnimatorParameterDefinition>& parameters() const { return _parameters; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return _anyStateTransitions; }
    int defaultState() const { return _defaultState; }

    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    // The first state added is the default one. A second state of the same
    // name is refused (logged). Returns the state's index, or -1 when refused.
    int AddState(AnimatorState state);
    void SetDefaultState(const std::string& name);
    // Returns false (and logs) when the source state does not exist.
    bool AddTransition(const std::string& from, AnimatorTransition transition);
    void AddAnyStateTransition(AnimatorTransition transition);

    // The bones the look-at pass turns: body (a spine bone) and head, each
    // one of bones(); empty names leave that part out.
    void SetLookAtBones(std::string body, std::string head);
    std::optional<int> lookAtBodyBone() const { return FindBone(_lookAtBody); }
    std::optional<int> lookAtHeadBone() const { return FindBone(_lookAtHead); }

    std::optional<int> FindState(const std::string& name) const;
    std::optional<int> FindBone(const std::string& name) const;
    std::optional<int> FindParameter(const std::string& name) const;
    // Checks that every transition leads to a known state and names known
    // parameters of a fitting type; logs each problem and returns false if any.
    bool Validate() const;

private:
    std::string _name;
    std::vector<std::string> _bones;
    std::vector<AnimatorParameterDefinition> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyStateTransitions;
    int _defaultState = 0;
    std::string _lookAtBody;
    std::string _lookAtHead;
};

}  // namespace engine
