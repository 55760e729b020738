/*
 * Holds the data of a state machine and checks it; nothing here plays it. Parameters, states and
 * transitions go into vectors that only grow, so an index once handed out stays valid, while
 * transitions refer to states and parameters by name. The Find methods turn names into indices by
 * a linear search. Repeated state and parameter names are refused on the way in, but a
 * transition's destination and conditions are left to Validate, which therefore belongs after the
 * last addition.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name, std::vector<std::string> bones)
    : _name(std::move(name)), _bones(std::move(bones)) {}

// The first declaration wins: a repeated name keeps its earlier type and default value.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    if (FindParameter(name)) {
        Log::Warning("Animator controller '" + _name + "': parameter '" + name + "' declared twice");
        return;
    }
    _parameters.push_back({std::move(name), type, defaultValue});
}

int AnimatorController::AddState(AnimatorState state) {
    if (FindState(state.name)) {
        Log::Warning("Animator controller '" + _name + "': state '" + state.name + "' declared twice");
        return -1;
    }
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(state.length > 0)) {
        Log::Warning("Animator controller '" + _name + "': state '" + state.name +
                     "' has no length; using 1 s");
        state.length = 1;
    }
    _states.push_back(std::move(state));
    return static_cast<int>(_states.size()) - 1;
}

// The name is resolved at once, so the state must already have been added; an unknown name keeps
// the former default.
void AnimatorController::SetDefaultState(const std::string& name) {
    if (auto index = FindState(name)) {
        _defaultState = *index;
    } else {
        Log::Warning("Animator controller '" + _name + "': no state '" + name + "' to start in");
    }
}

// Only the source is looked up here, so a transition may be added before the state it leads to.
bool AnimatorController::AddTransition(const std::string& from, AnimatorTransition transition) {
    auto index = FindState(from);
    if (!index) {
        Log::Warning("Animator controller '" + _name + "': no state '" + from + "' to leave");
        return false;
    }
    _states[*index].transitions.push_back(std::move(transition));
    return true;
}

void AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
    _anyStateTransitions.push_back(std::move(transition));
}

std::optional<int> AnimatorController::FindState(const std::string& name) const {
    for (std::size_t index = 0; index < _states.size(); ++index) {
        if (_states[index].name == name)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

void AnimatorController::SetLookAtBones(std::string body, std::string head) {
    _lookAtBody = std::move(body);
    _lookAtHead = std::move(head);
}

std::optional<int> AnimatorController::FindBone(const std::string& name) const {
    // Keeps a left-out look-at part unbound even if the bone list held an empty name.
    if (name.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        if (_bones[index] == name)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

std::optional<int> AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t index = 0; index < _parameters.size(); ++index) {
        if (_parameters[index].name == name)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

namespace {

// Judges by the declared type, because the stored values are all floats and cannot tell a bool
// from an int.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

// Goes on after a problem, so one run logs them all. A transition without conditions passes as
// long as its destination exists.
bool AnimatorController::Validate() const {
    bool valid = true;
    auto check = [&](const std::string& where, const AnimatorTransition& transition) {
        if (!FindState(transition.destination)) {
            Log::Error("Animator controller '" + _name + "': " + where + " leads to unknown state '" +
                       transition.destination + "'");
            valid = false;
        }
        for (const auto& condition : transition.conditions) {
            auto parameter = FindParameter(condition.parameter);
            // The missing case comes first because the type check after it dereferences the index.
            if (!parameter) {
                Log::Error("Animator controller '" + _name + "': " + where + " tests unknown parameter '" +
                           condition.parameter + "'");
                valid = false;
            } else if (!ModeFits(condition.mode, _parameters[*parameter].type)) {
                Log::Error("Animator controller '" + _name + "': " + where + " tests parameter '" +
                           condition.parameter + "' in a way its type does not allow");
                valid = false;
            }
        }
    };
    for (const auto& transition : _anyStateTransitions)
        check("an any-state transition", transition);
    for (const auto& state : _states) {
        for (const auto& transition : state.transitions)
            check("a transition from '" + state.name + "'", transition);
    }
    // Without states, the default index 0 would refer to nothing.
    if (_states.empty()) {
        Log::Error("Animator controller '" + _name + "' has no states");
        valid = false;
    }
    return valid;
}

}  // namespace engine
