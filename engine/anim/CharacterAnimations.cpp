/*
 * Builds two controllers on the humanoid bones: the full character state machine and a small
 * preview one. In the character machine the Speed parameter chooses between running, standing and
 * dancing, RandomPose and Dancing pick the variant, and a trigger starts the jump. The helpers add
 * states before the transitions that leave them, since a transition from an unknown state is
 * refused. Each controller is built on first request and then shared, read-only, by its users.
 */
#include "engine/anim/CharacterAnimations.h"

#include <string>
#include <vector>

#include "engine/anim/CharacterMotions.h"
#include "engine/anim/HumanoidRig.h"

namespace engine {

namespace {

constexpr float kStandingFade = 0.2f;
constexpr float kRunFade = 0.15f;
constexpr float kDanceFade = 0.25f;
// With the next threshold this splits Speed into bands: above 0.1 runs, from -0.5 to 0.1 stands,
// below -0.5 dances or shows the backpack.
constexpr float kRunThreshold = 0.1f;
constexpr float kDanceThreshold = -0.5f;

std::vector<std::string> BoneNames() {
    return {HumanBoneNames().begin(), HumanBoneNames().end()};
}

// States and transitions are matched by this text, so both must take it from here.
std::string IdlePoseName(int pose) {
    return "Idle Pose " + std::to_string(pose);
}

AnimatorCondition Greater(const char* parameter, float threshold) {
    return {parameter, ConditionMode::Greater, threshold};
}
AnimatorCondition Less(const char* parameter, float threshold) {
    return {parameter, ConditionMode::Less, threshold};
}

// The three floats that skins copy from one controller to the next.
void AddCharacterParameters(AnimatorController& controller) {
    controller.AddParameter("Speed", AnimatorParameterType::Float);
    controller.AddParameter("RandomPose", AnimatorParameterType::Float);
    controller.AddParameter("Dancing", AnimatorParameterType::Float);
}

// Relies on the defaults of AnimatorState for the rest: looping, speed 1, no events. A one-shot
// state has to clear loop afterwards.
AnimatorState Looping(std::string name, float length, Motion motion) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.motion = std::move(motion);
    return state;
}

// Standing still means Speed between the dance and run thresholds.
std::vector<AnimatorCondition> Standing(std::vector<AnimatorCondition> more) {
    more.push_back(Greater("Speed", kDanceThreshold));
    more.push_back(Less("Speed", kRunThreshold));
    return more;
}

// Must run before the other state helpers: Idle, added first, becomes the default state.
void AddStandingStates(AnimatorController& controller) {
    using namespace CharacterMotions;
    controller.AddState(Looping("Idle", kIdleLength, Idle));
    for (int pose = 1; pose <= kIdlePoseCount; ++pose) {
        controller.AddState(Looping(
            IdlePoseName(pose), kIdleLength,
            [pose](const MotionContext& context, SkeletonPose& out) { IdlePose(pose, context, out); }));
    }
    controller.AddState(Looping("Run", kRunLength, Run));

    // Links every standing state directly to every other one, so a change of pose need not pass
    // through Idle. A state gets no transition to itself.
    std::vector<std::string> standing = {"Idle", "Run"};
    for (int pose = 1; pose <= kIdlePoseCount; ++pose)
        standing.push_back(IdlePoseName(pose));
    for (const std::string& from : standing) {
        if (from != "Run") {
            controller.AddTransition(from, {"Run", {Greater("Speed", kRunThreshold)}, false, 1, kRunFade});
        }
        if (from != "Idle") {
            controller.AddTransition(from,
                                     {"Idle", Standing({Less("RandomPose", 0.5f)}), false, 1, kStandingFade});
        }
        for (int pose = 1; pose <= kIdlePoseCount; ++pose) {
            if (from == IdlePoseName(pose))
                continue;
            // Each pose owns a window of one unit around its number: pose 2 plays for RandomPose
            // between 1.5 and 2.5. Idle takes what lies below 0.5, so the windows do not overlap.
            auto conditions = Standing({Greater("RandomPose", pose - 0.5f), Less("RandomPose", pose + 0.5f)});
            controller.AddTransition(from, {IdlePoseName(pose), conditions, false, 1, kStandingFade});
        }
    }
}

void AddDanceStates(AnimatorController& controller) {
    using namespace CharacterMotions;
    controller.AddState(Looping("Backpack Preview", kDanceLength, BackpackPreview));
    // These conditions stay true while the state plays, so the transition relies on
    // canTransitionToSelf being false; otherwise it could restart the state again and again.
    controller.AddAnyStateTransition(
        {"Backpack Preview", {Less("Speed", kDanceThreshold), Less("Dancing", -0.5f)}, false, 1, kDanceFade});
    controller.AddTransition("Backpack Preview",
                             {"Idle", {Greater("Speed", kDanceThreshold)}, false, 1, kDanceFade});
    for (int dance = 0; dance < kDanceCount; ++dance) {
        std::string name = DanceStateName(dance);
        // The number is captured by value because the motion outlives the loop variable.
        controller.AddState(Looping(
            name, kDanceLength,
            [dance](const MotionContext& context, SkeletonPose& out) { Dance(dance, context, out); }));
        // Dance 0 takes Dancing between -0.5 and 0.5, dance 1 between 0.5 and 1.5. Being any-state
        // transitions, they also lead straight from one dance to another when the value changes.
        controller.AddAnyStateTransition({name,
                                          {Less("Speed", kDanceThreshold), Greater("Dancing", dance - 0.5f),
                                           Less("Dancing", dance + 0.5f)},
                                          false,
                                          1,
                                          kDanceFade});
        controller.AddTransition(name, {"Idle", {Greater("Speed", kDanceThreshold)}, false, 1, kDanceFade});
    }
}

void AddJumpStates(AnimatorController& controller) {
    using namespace CharacterMotions;
    AnimatorState jump = Looping("Jump", kJumpLength, CharacterMotions::Jump);
    // The motion plays through once; the exit time of 1 below then hands over to Fall.
    jump.loop = false;
    controller.AddState(std::move(jump));
    controller.AddState(Looping("Fall", kFallLength, Fall));
    // The last value allows a jump to restart itself when triggered again. It does not repeat by
    // itself, as taking the transition resets the trigger.
    controller.AddAnyStateTransition({"Jump", {{"Jump", ConditionMode::If, 0}}, false, 1, 0.1f, true});
    controller.AddTransition("Jump", {"Fall", {}, true, 1, 0.1f});
    // Fall loops, but exit time counts every loop played, so it ends after one cycle. Landing
    // leads to Idle whatever the speed; a running character goes on from there by the Idle to Run
    // transition.
    controller.AddTransition("Fall", {"Idle", {}, true, 1, kStandingFade});
}

std::shared_ptr<const AnimatorController> BuildCharacterController() {
    auto controller = std::make_shared<AnimatorController>("Character", BoneNames());
    AddCharacterParameters(*controller);
    controller->AddParameter("Jump", AnimatorParameterType::Trigger);
    AddStandingStates(*controller);
    AddDanceStates(*controller);
    AddJumpStates(*controller);
    controller->SetLookAtBones("Spine", "Head");
    // Comes last because transitions name states that the helpers add at different points.
    controller->Validate();
    return controller;
}

// Has no transitions, so parameter values never change its state; it stays in Idle until another
// state is played by name. The shared parameters are still declared so that setting them is not
// reported as unknown.
std::shared_ptr<const AnimatorController> BuildPreviewController() {
    using namespace CharacterMotions;
    auto controller = std::make_shared<AnimatorController>("Preview", BoneNames());
    AddCharacterParameters(*controller);
    controller->AddState(Looping("Idle", kIdleLength, Idle));
    controller->AddState(
        Looping(DanceStateName(0), kDanceLength,
                [](const MotionContext& context, SkeletonPose& out) { Dance(0, context, out); }));
    controller->SetLookAtBones("Spine", "Head");
    controller->Validate();
    return controller;
}

}  // namespace

// The local static is initialised once, even with concurrent first calls, and its own reference
// keeps the controller alive when no animator uses it.
std::shared_ptr<const AnimatorController> CharacterAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = BuildCharacterController();
    return controller;
}

std::shared_ptr<const AnimatorController> PreviewAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = BuildPreviewController();
    return controller;
}

}  // namespace engine
