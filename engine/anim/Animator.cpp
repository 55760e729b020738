/*
 * Runs a controller's state machine and writes the resulting pose to a skeleton. SetController
 * fills the parameter values, binds bones by name and enters the default state; after that,
 * Evaluate does a frame's work. It advances the playback, tests transitions unless a fade is
 * running, computes and blends poses, applies them over the rest pose, runs the look-at pass and
 * dispatches events last. The parameter setters only store values, which take effect at the next
 * transition test or when a motion reads them. Values, bones and poses are arrays indexed in the
 * controller's own order.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Events of a looping state fire once per loop; a huge step (a speed typo)
// must not flood the listeners.
constexpr int kMaxLoopsPerStep = 8;

// Searches breadth first, so of several descendants with the same name the one nearest the root
// wins. The root itself is not tested.
Transform* FindDescendant(Transform& root, const std::string& name) {
    std::deque<Transform*> open(root.children().begin(), root.children().end());
    while (!open.empty()) {
        Transform* node = open.front();
        open.pop_front();
        if (node->gameObject().name == name)
            return node;
        open.insert(open.end(), node->children().begin(), node->children().end());
    }
    return nullptr;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Looks up the declared type first, so that the matching getter is called and no type warning is
// raised. Bools and triggers read as 1 or 0, and an unknown name gives 0 without a warning.
float MotionContext::Parameter(const std::string& name) const {
    const AnimatorController* controller = animator.controller();
    if (!controller)
        return 0;
    auto index = controller->FindParameter(name);
    if (!index)
        return 0;
    switch (controller->parameters()[*index].type) {
        case AnimatorParameterType::Float:
            return animator.GetFloat(name);
        case AnimatorParameterType::Int:
            return static_cast<float>(animator.GetInteger(name));
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return animator.GetBool(name) ? 1.0f : 0.0f;
    }
    return 0;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Old values and playbacks hold indexes into the former controller's lists, so they are
    // dropped before anything is set up from the new one.
    _values.clear();
    _inTransition = false;
    _current = {};
    _previous = {};
    if (!_controller) {
        _bones.clear();
        _rest.clear();
        return;
    }
    for (const auto& parameter : _controller->parameters())
        _values.push_back(parameter.defaultValue);
    // Rebind reads _controller and must come after its assignment.
    Rebind();
    if (!_controller->states().empty())
        Enter(_controller->defaultState(), 0);
}

// Matches the controller's bone names to transforms again and sizes both poses to fit. The old
// bones and rests are moved aside first, because restOf still needs them to recognise bones that
// were already bound.
void Animator::Rebind() {
    std::vector<Ref<Transform>> knownBones = std::move(_bones);
    std::vector<Rest> knownRest = std::move(_rest);
    _bones.clear();
    _rest.clear();
    if (!_controller)
        return;
    const CharacterRig* rig = GetComponent<CharacterRig>();
    // A bone posed by an earlier controller must not take that pose as its rest.
    auto restOf = [&](Transform& bone) {
        // The rest is taken from the earlier binding if there is one, then from the rig, and only
        // as a last resort from the bone's present local pose.
        for (std::size_t index = 0; index < knownBones.size(); ++index) {
            if (knownBones[index].Get() == &bone)
                return knownRest[index];
        }
        if (rig) {
            for (const RigBone& rigBone : rig->bones()) {
                if (rigBone.transform.Get() == &bone)
                    return Rest{rigBone.restPosition, rigBone.restRotation};
            }
        }
        return Rest{bone.localPosition(), bone.localRotation()};
    };
    for (const auto& name : _controller->bones()) {
        Transform* bone = FindDescendant(transform(), name);
        if (!bone)
            WarnOnce("Animator on '" + gameObject().name + "': no bone named '" + name + "'");
        // A missing bone still takes a slot, as a null reference with a default rest, so that bone
        // indexes keep matching the controller's list.
        _bones.emplace_back(bone);
        _rest.push_back(bone ? restOf(*bone) : Rest{});
    }
    _pose = SkeletonPose(_bones.size());
    _fadePose = SkeletonPose(_bones.size());
}

Transform* Animator::GetBone(const std::string& name) const {
    if (!_controller)
        return nullptr;
    auto index = _controller->FindBone(name);
    // The bound list is checked as well as the name; a negative index turns into a huge unsigned
    // number and is refused too.
    if (!index || static_cast<std::size_t>(*index) >= _bones.size())
        return nullptr;
    return _bones[*index].Get();
}

// --- parameters -------------------------------------------------------------

void Animator::WarnOnce(const std::string& message) const {
    // The insert succeeds only the first time a text is seen, so a mistake repeated every frame is
    // logged once per animator.
    if (_warnings.insert(message).second)
        Log::Warning(message);
}

// Gives the index into _values, or -1 after a warning when there is no controller, the name is
// unknown or the type does not fit. Callers treat -1 as "do nothing" or return a zero value.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType expected) const {
    if (!_controller) {
        WarnOnce("Animator on '" + gameObject().name + "' has no controller (parameter '" + name + "')");
        return -1;
    }
    auto index = _controller->FindParameter(name);
    if (!index) {
        WarnOnce("Animator on '" + gameObject().name + "': parameter '" + name + "' does not exist");
        return -1;
    }
    AnimatorParameterType actual = _controller->parameters()[*index].type;
    // Bools and triggers share one 0 or 1 representation, so either kind may be set and read
    // through the other's methods.
    bool boolLike = (actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger) &&
                    (expected == AnimatorParameterType::Bool || expected == AnimatorParameterType::Trigger);
    if (actual != expected && !boolLike) {
        WarnOnce("Animator on '" + gameObject().name + "': parameter '" + name + "' is a " +
                 TypeName(actual) + ", not a " + TypeName(expected));
        return -1;
    }
    return *index;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int index = ParameterIndex(name, AnimatorParameterType::Float); index >= 0)
        _values[index] = value;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    int index = ParameterIndex(name, AnimatorParameterType::Float);
    if (index < 0)
        return;
    if (dampTime <= 0) {
        _values[index] = value;
        return;
    }
    // Moves the value part of the way to its target. From 0 towards 1 with dampTime 0.1 and
    // deltaTime 0.02 the share is 0.02 / 0.12, so the value becomes about 0.167. A deltaTime of
    // zero or less changes nothing, and the divisor stays positive because dampTime is above zero
    // here.
    deltaTime = std::max(deltaTime, 0.0f);
    float current = _values[index];
    _values[index] = current + (value - current) * deltaTime / (dampTime + deltaTime);
}

float Animator::GetFloat(const std::string& name) const {
    int index = ParameterIndex(name, AnimatorParameterType::Float);
    return index >= 0 ? _values[index] : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int index = ParameterIndex(name, AnimatorParameterType::Int); index >= 0) {
        // Integers are kept as floats, which are exact only up to 16,777,216 in size.
        _values[index] = static_cast<float>(value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    int index = ParameterIndex(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(_values[index]) : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int index = ParameterIndex(name, AnimatorParameterType::Bool); index >= 0)
        _values[index] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int index = ParameterIndex(name, AnimatorParameterType::Bool);
    return index >= 0 && _values[index] != 0;
}

// The trigger stays set until a transition that names it is taken or ResetTrigger clears it. One
// set during a fade therefore waits, since transitions are not tested until the fade is over.
void Animator::SetTrigger(const std::string& name) {
    if (int index = ParameterIndex(name, AnimatorParameterType::Trigger); index >= 0)
        _values[index] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int index = ParameterIndex(name, AnimatorParameterType::Trigger); index >= 0)
        _values[index] = 0;
}

bool Animator::HasParameter(const std::string& name) const {
    return _controller && _controller->FindParameter(name).has_value();
}

// --- states -----------------------------------------------------------------

void Animator::Enter(int state, float normalizedTime) {
    const AnimatorState& definition = _controller->states()[state];
    _current.state = state;
    _current.normalizedTime = std::max(normalizedTime, 0.0f);
    _current.stateTime = _current.normalizedTime * definition.length;
    _current.entered = true;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!_controller) {
        WarnOnce("Animator on '" + gameObject().name + "' has no controller to play '" + stateName + "'");
        return;
    }
    if (layer > 0) {
        WarnOnce("Animator on '" + gameObject().name + "': layer " + std::to_string(layer) +
                 " does not exist");
        return;
    }
    auto state = _controller->FindState(stateName);
    if (!state) {
        WarnOnce("Animator on '" + gameObject().name + "': state '" + stateName + "' could not be found");
        return;
    }
    // A named state cuts off a running fade, even when the early return below leaves the state
    // itself untouched.
    _inTransition = false;
    // A non-finite time means that none was given. In that case a state already playing goes on
    // from where it is, while an explicit time restarts it there.
    bool explicitTime = std::isfinite(normalizedTime);
    if (!explicitTime && _current.state == *state)
        return;
    Enter(*state, explicitTime ? normalizedTime : 0.0f);
}

// Returns a default info when nothing is playing. The normalized time is not wrapped, so 2.5 means
// halfway through the third loop.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!_controller || _current.state < 0)
        return info;
    const AnimatorState& state = _controller->states()[_current.state];
    info.name = state.name;
    info.normalizedTime = _current.normalizedTime;
    info.length = state.length;
    info.loop = state.loop;
    return info;
}

bool Animator::IsInTransition(int /*layer*/) const {
    return _inTransition;
}

// Moves a playback forward and collects the events whose time lies after the old position and up
// to the new one. The old position itself counts only just after Enter; otherwise the previous
// step has already fired it. A null list advances time without collecting events.
void Animator::Advance(Playback& playback, float step, std::vector<AnimationEvent>* fired) const {
    const AnimatorState& state = _controller->states()[playback.state];
    float from = playback.normalizedTime;
    float advance = step * state.speed;
    if (advance < 0)
        advance = 0;
    playback.stateTime += advance;
    playback.normalizedTime += advance / state.length;
    float to = playback.normalizedTime;
    bool includeStart = playback.entered;
    playback.entered = false;
    if (!fired)
        return;
    for (const auto& event : state.events) {
        if (!state.loop) {
            bool passed = (event.normalizedTime > from || (includeStart && event.normalizedTime == from)) &&
                          event.normalizedTime <= to;
            if (passed)
                fired->push_back(event);
            continue;
        }
        // Times k + t for every loop k whose instant falls in the step.
        float first = std::floor(from) + event.normalizedTime;
        if (first < from || (first == from && !includeStart))
            first += 1;
        for (int loops = 0; first <= to && loops < kMaxLoopsPerStep; ++loops, first += 1) {
            fired->push_back(event);
        }
    }
}

// Every condition must hold, so an empty list passes and leaves the decision to the exit time, if
// there is one. A condition on an unknown parameter blocks its transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        auto index = _controller->FindParameter(condition.parameter);
        if (!index)
            return false;
        float value = _values[*index];
        switch (condition.mode) {
            case ConditionMode::If:
                if (value == 0)
                    return false;
                break;
            case ConditionMode::IfNot:
                if (value != 0)
                    return false;
                break;
            case ConditionMode::Greater:
                if (!(value > condition.threshold))
                    return false;
                break;
            case ConditionMode::Less:
                if (!(value < condition.threshold))
                    return false;
                break;
            case ConditionMode::Equals:
                if (value != condition.threshold)
                    return false;
                break;
            case ConditionMode::NotEqual:
                if (value == condition.threshold)
                    return false;
                break;
        }
    }
    return true;
}

void Animator::Take(const AnimatorTransition& transition, int destination) {
    // Only the triggers this transition names are used up, and only now that it is certain to be
    // taken; other triggers remain set.
    for (const auto& condition : transition.conditions) {
        auto index = _controller->FindParameter(condition.parameter);
        if (index && _controller->parameters()[*index].type == AnimatorParameterType::Trigger)
            _values[*index] = 0;
    }
    if (transition.duration > 0) {
        // The outgoing playback has to be copied before Enter overwrites _current, as the fade
        // goes on playing it.
        _previous = _current;
        _inTransition = true;
        _fadeDuration = transition.duration;
        _fadeElapsed = 0;
    } else {
        _inTransition = false;
    }
    Enter(destination, 0);
}

// Takes at most one transition: the first that fits, with the any-state list tried before the
// current state's own. List order is therefore priority.
bool Animator::TryTransitions() {
    for (const auto& transition : _controller->anyStateTransitions()) {
        auto destination = _controller->FindState(transition.destination);
        if (!destination)
            continue;
        if (*destination == _current.state && !transition.canTransitionToSelf)
            continue;
        if (!ConditionsHold(transition))
            continue;
        Take(transition, *destination);
        return true;
    }
    const AnimatorState& state = _controller->states()[_current.state];
    for (const auto& transition : state.transitions) {
        auto destination = _controller->FindState(transition.destination);
        if (!destination)
            continue;
        // The time keeps counting across loops, so an exit time of 0.9 is met from 0.9 onwards,
        // including at 1.2, and not just near the end of each loop.
        if (transition.hasExitTime && _current.normalizedTime < transition.exitTime)
            continue;
        if (!ConditionsHold(transition))
            continue;
        Take(transition, *destination);
        return true;
    }
    return false;
}

// --- evaluation -------------------------------------------------------------

void Animator::ComputePose(const Playback& playback, SkeletonPose& pose) const {
    // The pose buffers are reused every frame, so they are reset even for a state without a
    // motion.
    pose.Reset();
    const AnimatorState& state = _controller->states()[playback.state];
    if (!state.motion)
        return;
    MotionContext context{*this, playback.normalizedTime, playback.stateTime};
    state.motion(context, pose);
}

void Animator::ApplyPose() {
    for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
        Transform* transform = _bones[bone].Get();
        if (!transform)
            continue;
        // The pose is an offset from the stored rest, not from the bone's present place, so
        // applying it frame after frame does not add up.
        transform->SetLocalPosition(_rest[bone].position + _pose[bone].offset);
        transform->SetLocalRotation(_rest[bone].rotation * _pose[bone].rotation);
    }
}

void Animator::RunLookAtPass() {
    // Starting from fresh settings keeps a look-at of an earlier frame from lasting when no
    // listener asks for it again. The two setters accept values only while the dispatch below is
    // running.
    _lookAt = LookAtSettings{};
    _inLookAtPass = true;
    onAnimatorIK.Dispatch(0);
    _inLookAtPass = false;
    // The controller is tested again because a listener may have removed it during the dispatch.
    if (_lookAt.weight <= 0 || !_controller)
        return;
    auto boneAt = [&](std::optional<int> index) -> Transform* {
        if (!index || static_cast<std::size_t>(*index) >= _bones.size())
            return nullptr;
        return _bones[*index].Get();
    };
    ApplyLookAt(boneAt(_controller->lookAtBodyBone()), boneAt(_controller->lookAtHeadBone()), _lookAt);
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    if (!_inLookAtPass) {
        WarnOnce("Animator on '" + gameObject().name +
                 "': SetLookAtWeight works only inside the look-at pass");
        return;
    }
    _lookAt.weight = weight;
    _lookAt.bodyWeight = bodyWeight;
    _lookAt.headWeight = headWeight;
    _lookAt.eyesWeight = eyesWeight;
    _lookAt.clampWeight = clampWeight;
}

void Animator::SetLookAtPosition(const Vec3& position) {
    if (!_inLookAtPass) {
        WarnOnce("Animator on '" + gameObject().name +
                 "': SetLookAtPosition works only inside the look-at pass");
        return;
    }
    _lookAt.position = position;
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller || _current.state < 0)
        return;
    // Negative time or speed counts as zero, so playback can stand still but never run backwards.
    float step = std::max(deltaTime, 0.0f) * std::max(speed, 0.0f);
    std::vector<AnimationEvent> fired;
    Advance(_current, step, &fired);
    if (_inTransition) {
        // The outgoing state keeps moving while it fades, but its events no longer fire.
        Advance(_previous, step, nullptr);
        _fadeElapsed += step;
        // Steps of 0.02 s add up to a hair under a round duration.
        if (_fadeElapsed >= _fadeDuration - 1e-5f)
            _inTransition = false;
    } else {
        // Tested after the advance, so exit times see this frame's position. A transition with a
        // duration taken here starts its fade at weight 0, and its new state first advances in the
        // next call.
        TryTransitions();
    }

    ComputePose(_current, _pose);
    if (_inTransition) {
        ComputePose(_previous, _fadePose);
        // The blend starts from the outgoing pose: 0.05 s into a 0.2 s fade the weight is 0.25.
        // The result lands in _fadePose, and the swap puts it where ApplyPose reads.
        _fadePose.BlendTowards(_pose, _fadeElapsed / _fadeDuration);
        std::swap(_pose, _fadePose);
    }
    ApplyPose();
    RunLookAtPass();
    // Events go out last, from a local list of copies, so listeners see the finished pose and may
    // call Play or change the controller without disturbing this loop.
    for (const auto& event : fired)
        onEvent.Dispatch(event);
}

void Animator::OnEnable() {
    world().System<AnimationSystem>().Add(*this);
    // After a disable the state machine starts again at the default state, while the parameter
    // values are kept.
    if (_restartOnEnable && _controller && !_controller->states().empty()) {
        _inTransition = false;
        Enter(_controller->defaultState(), 0);
    }
    _restartOnEnable = false;
}

void Animator::OnDisable() {
    // The system is looked up with a null check, so disabling also works when the world has none
    // to unregister from.
    if (auto* system = world().FindSystem<AnimationSystem>())
        system->Remove(*this);
    _restartOnEnable = true;
}

}  // namespace engine
