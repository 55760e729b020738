/*
 * Checks the Animator on a one-bone model, where the bone's yaw tells which state plays and how
 * far it has got. TestController builds the states, the fixture puts an Animator on the bone's
 * parent, and Start hands over the controller before a test plays a state or sets a parameter.
 * Playback tests step Evaluate directly with a chosen time. The tests about enabling and update
 * modes go through World::StepFrame instead, because there the AnimationSystem and the world's
 * clock take part.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

// A one-bone controller whose states turn the bone about Y by a fixed angle
// ("Left" -90, "Right" +90) or with time ("Spin": 360 degrees a loop).
std::shared_ptr<AnimatorController> TestController() {
    auto controller = std::make_shared<AnimatorController>("Test", std::vector<std::string>{"Bone"});
    controller->AddParameter("Go", AnimatorParameterType::Trigger);
    controller->AddParameter("Level", AnimatorParameterType::Float);
    controller->AddParameter("Count", AnimatorParameterType::Int);
    auto turn = [](float degrees) {
        return [degrees](const MotionContext&, SkeletonPose& pose) { pose.Rotate(0, 0, degrees, 0); };
    };
    // Added first, and the tests count on it being the state an animator starts in. All states
    // here last 1 second, so normalized time and seconds at speed 1 are the same number.
    controller->AddState({"Left", 1, true, 1, turn(-90), {}, {}});
    controller->AddState({"Right", 1, true, 1, turn(90), {}, {}});
    controller->AddState(
        {"Spin",
         1,
         true,
         1,
         [](const MotionContext& context, SkeletonPose& pose) {
             // Normalized time keeps counting across loops, so the whole loops are taken off
             // first: 1.25 leaves 0.25, which turns the bone 90 degrees.
             pose.Rotate(0, 0, 360 * (context.normalizedTime - std::floor(context.normalizedTime)), 0);
         },
         {},
         {}});
    AnimatorState once{"Once", 1, false, 1, turn(0), {}, {}};
    controller->AddState(once);
    // The last value is the blend duration. At 0 the switch is complete within the Evaluate that
    // sees the trigger, so a test can check the new pose right after it.
    controller->AddTransition("Left", {"Right", {{"Go", ConditionMode::If, 0}}, false, 1, 0});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject* root = world.CreateGameObject("Model");
        bone = &world.CreateGameObject("Bone", &root->transform())->transform();
        bone->SetLocalPosition(Vec3(0, 1, 0));
        animator = root->AddComponent<Animator>();
        controller = TestController();
    }

    // Without an argument the fixture's own controller is used. Setting a controller, even the
    // same one again, starts playback afresh, which lets a test call this once per case.
    void Start(std::shared_ptr<AnimatorController> changed = nullptr) {
        animator->SetController(changed ? changed : controller);
    }

    // Read in the range 0 to 360, so the -90 degrees of "Left" come back as 270.
    float BoneYaw() const { return Quaternion::EulerAngles(bone->localRotation()).y; }

    World world;
    Transform* bone = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, DampedFloatTakesOneStepOfTheDampingFormula) {
    Start();
    struct Case {
        float dampTime;
        float expected;  // one step from 0 towards 1 at a 0.02 s step
    };
    // One step covers deltaTime / (dampTime + deltaTime) of the way: 0.02 / 1.02 gives 0.0196 and
    // 0.02 / 0.03 gives 0.6667. A damp time of zero or less sets the target directly; put into the
    // formula, -1 would move the value away from it.
    for (Case test : {Case{1, 0.0196f}, Case{0.01f, 0.6667f}, Case{0.001f, 0.9524f}, Case{0.0001f, 0.995f},
                      Case{0, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(test.dampTime);
        // The undamped overload writes the value at once, so no case starts from the result of the
        // one before.
        animator->SetFloat("Level", 0);
        animator->SetFloat("Level", 1, test.dampTime, kFrame);
        EXPECT_NEAR(animator->GetFloat("Level"), test.expected, 1e-3f);
    }
}

TEST_F(AnimatorTest, DampedFloatConvergesWithoutOvershoot) {
    Start();
    animator->SetFloat("Level", 0);
    float previous = 0;
    for (int step = 1; step <= 50; ++step) {
        animator->SetFloat("Level", 1, 0.05f, kFrame);
        float value = animator->GetFloat("Level");
        // What is left of the way shrinks by 0.05 / 0.07 a step, so the first step reaches about
        // 0.286 and after 50 steps less than a millionth remains.
        EXPECT_NEAR(value, 1 - std::pow(0.05f / 0.07f, static_cast<float>(step)), 1e-5f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 1.0f);
        previous = value;
    }
    EXPECT_NEAR(previous, 1.0f, 1e-6f);
    // Without time passing, the value holds.
    animator->SetFloat("Level", 0, 0.05f, 0);
    EXPECT_EQ(animator->GetFloat("Level"), previous);
}

TEST_F(AnimatorTest, TriggerIsConsumedOnlyByTheTransitionThatTestsIt) {
    Start();
    animator->SetTrigger("Go");
    // GetBool also reads triggers, which shows whether one is still waiting without consuming it.
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->Evaluate(kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Right"));
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_NEAR(BoneYaw(), 90, 1e-3f);

    // "Right" has no transition on it: a new trigger stays set.
    animator->SetTrigger("Go");
    animator->Evaluate(kFrame);
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->ResetTrigger("Go");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroFreezesIt) {
    struct Case {
        float speed;
        float expectedTime;  // after 0.5 s
    };
    // 25 frames of 0.02 s make the 0.5 s. At speed 2 the time reads 1.0 and not 0, as it is not
    // wrapped at the loop's end, and a negative speed holds the state instead of running it
    // backwards.
    for (Case test : {Case{1, 0.5f}, Case{2, 1.0f}, Case{0.25f, 0.125f}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(test.speed);
        Start();
        animator->Play("Spin");
        animator->speed = test.speed;
        for (int frame = 0; frame < 25; ++frame)
            animator->Evaluate(kFrame);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, test.expectedTime, 1e-4f);
    }
    // Frozen, the state's pose is still put on the bones.
    bone->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    animator->Evaluate(kFrame);
    EXPECT_NEAR(BoneYaw(), 0, 1e-3f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndContinuesAStateAlreadyPlaying) {
    Start();
    animator->Play("Spin");
    animator->Evaluate(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    // A quarter of the 360 degree loop.
    EXPECT_NEAR(BoneYaw(), 90, 1e-2f);

    animator->Play("Spin");  // already playing: goes on
    animator->Evaluate(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);

    animator->Play("Spin", -1, 0.75f);  // an explicit time jumps there
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 1e-5f);

    // Both calls below are refused and leave the current state playing; stderr is off so that
    // their reports don't clutter the test output.
    Log::SetStderrEnabled(false);
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin"));
    animator->Play("Left", 3);  // there is one layer only
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin"));
    Log::SetStderrEnabled(true);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirTime) {
    auto changed = TestController();
    // The events are listed out of time order on purpose of the check: "Half" at 0.5 comes before
    // "Start" at 0, and both must still fire. The state has no motion, so it poses nothing.
    AnimatorState looping{"Loop", 1, true, 1, nullptr, {{0.5f, "Half"}, {0, "Start"}}, {}};
    // Its event lies at the very end of a state that doesn't loop. The steps go from 0.9 to 1.2 s
    // and so jump over the end, and the frames after that must not fire it again.
    AnimatorState once{"Single", 1, false, 1, nullptr, {{1, "End"}}, {}};
    changed->AddState(looping);
    changed->AddState(once);
    Start(changed);
    std::vector<std::string> fired;
    animator->onEvent.Add(animator, 0, [&](const AnimationEvent& event) { fired.push_back(event.function); });

    animator->Play("Loop");
    for (int frame = 0; frame < 10; ++frame)
        animator->Evaluate(0.3f);  // 3 s: three loops
    // The 0.3 s steps rarely land on an event's time, so an event has to fire when a step passes
    // it: "Half" is passed at 0.5, 1.5 and 2.5.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Half"), 3);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Start"), 3);  // at entry, then at 1 and 2

    fired.clear();
    animator->Play("Single");
    for (int frame = 0; frame < 10; ++frame)
        animator->Evaluate(0.3f);
    EXPECT_EQ(fired, std::vector<std::string>{"End"});
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesOverItsDuration) {
    auto changed = TestController();
    // The way back uses the same trigger as "Left" to "Right". If the blend did not consume it,
    // "Left" would leave again at once and the final yaw would be wrong.
    changed->AddTransition("Right", {"Left", {{"Go", ConditionMode::If, 0}}, false, 1, 0.2f});
    Start(changed);
    animator->Play("Right");
    animator->SetTrigger("Go");
    animator->Evaluate(kFrame);  // the transition starts
    EXPECT_TRUE(animator->IsInTransition());
    for (int frame = 0; frame < 5; ++frame)
        animator->Evaluate(kFrame);  // 0.1 s in: halfway
    // Halfway between +90 and -90 is 0. One frame is a tenth of the 0.2 s blend, about 18 degrees,
    // so the narrow tolerance also shows that the frame which starts the transition adds no
    // progress.
    EXPECT_NEAR(BoneYaw(), 0, 0.5f);
    for (int frame = 0; frame < 5; ++frame)
        animator->Evaluate(kFrame);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(Quaternion::EulerAngles(bone->localRotation()).y, 270, 1e-2f);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesBonesAloneAndRestartsWhenEnabled) {
    Start();
    animator->SetFloat("Level", 0.7f);
    animator->Play("Spin");
    world.StepFrame(0.1);
    // The system holds enabled animators, and disabling one takes it out, which is what keeps the
    // next frame from writing the bone.
    ASSERT_EQ(world.System<AnimationSystem>().count(), 1u);

    animator->SetEnabled(false);
    EXPECT_EQ(world.System<AnimationSystem>().count(), 0u);
    bone->SetLocalRotation(Quaternion::Euler(0, 10, 0));  // a ragdoll moving the bone
    world.StepFrame(0.1);
    EXPECT_NEAR(BoneYaw(), 10, 1e-3f);

    animator->SetEnabled(true);
    // Enabling starts the controller over in its first state and not in "Spin", while parameter
    // values survive.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Left"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Level"), 0.7f);
    world.StepFrame(0.1);
    EXPECT_NEAR(BoneYaw(), 270, 1e-2f);
}

TEST_F(AnimatorTest, FrameEvaluationFollowsTheUpdateModesClock) {
    Start();
    animator->Play("Spin");
    Time::SetTimeScale(0);
    world.StepFrame(0.1);  // the new scale applies from this frame on
    world.StepFrame(0.1);
    // Taken after two frames, because the first one may still have run at the old scale.
    float frozen = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    world.StepFrame(0.1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, frozen);

    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    world.StepFrame(0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, frozen + 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReportedOnceAndIgnored) {
    Start();
    int warnings = 0;
    // The sink counts in a local variable, so it has to be removed before the test returns.
    // Switching stderr off does not stop it from receiving the warnings.
    int sink =
        Log::AddSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    Log::SetStderrEnabled(false);
    for (int call = 0; call < 3; ++call) {
        animator->SetFloat("Missing", 1);
        animator->SetInteger("Level", 2);  // a float, not an int
    }
    Log::SetStderrEnabled(true);
    Log::RemoveSink(sink);
    // Three rounds make six bad calls but just two different mistakes, and each is reported the
    // first time.
    EXPECT_EQ(warnings, 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Level"), 0);
    EXPECT_FALSE(animator->HasParameter("Missing"));
}

}  // namespace
}  // namespace engine
