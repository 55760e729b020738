/*
 * Builds a backpack with two jointed arms and the controller that animates it. The rest motion
 * sways the folded arms, and a trigger plays a keyed smash that starts and ends in that same fold.
 * Both motions write through PoseArms, which addresses bones by the Bone enum. The enum, the
 * controller's name list and the order in which the rig creates its bones must therefore agree.
 */
#include "engine/anim/GrabPackRig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Serves as bone index in poses and as parent index while building, so a new bone has to go in at
// the same place in BuildController's names and in BuildGrabPackRig.
enum Bone { kPack, kArmL, kForearmL, kClawL, kArmR, kForearmR, kClawR };

constexpr float kSegment = 0.7f;
constexpr float kArmRadius = 0.06f;
constexpr Vec3 kPackSize{0.34f, 0.4f, 0.18f};
constexpr Vec3 kClawSize{0.18f, 0.14f, 0.18f};

// One moment of the smash: pitch of each segment (positive: forward over the
// top), and how far the arms spread apart.
struct SmashKey {
    // A fraction of the smash, not seconds. Times must strictly increase, since SmashMotion
    // divides by their difference, so kGrabPackHitTime has to lie between 0.25 and 0.6.
    float time;
    float arm, forearm, claw, spread;
};
// Pitches are relative to the parent segment and add up along the arm. At the hit the forearm is
// at 120 + 30 = 150 degrees from upright and the claw at 190, pointing nearly straight down. The
// equal third and fourth keys hold the blow; the equal first and last ones let the smash leave and
// rejoin the rest pose without a jump.
constexpr std::array<SmashKey, 5> kSmashKeys = {{
    {0.0f, -35, 150, -40, 10},
    {0.25f, -70, 120, -70, 25},
    {kGrabPackHitTime, 120, 30, 40, 5},
    {0.6f, 120, 30, 40, 5},
    {1.0f, -35, 150, -40, 10},
}};

// Arms point up from the pack; "outward" for an upright bone turns the
// other way about Z than for a hanging one.
void PoseArms(SkeletonPose& pose, float arm, float forearm, float claw, float spread, float swayLeft,
              float swayRight) {
    pose.Rotate(kArmL, arm + swayLeft, 0, spread);
    pose.Rotate(kArmR, arm + swayRight, 0, -spread);
    // Taking the sway off again keeps the forearm's total pitch steady, at -35 + 150 = 115 degrees
    // in the rest pose, so the elbow drifts while the forearm stays level with itself.
    pose.Rotate(kForearmL, forearm - swayLeft, 0, 0);
    pose.Rotate(kForearmR, forearm - swayRight, 0, 0);
    pose.Rotate(kClawL, claw, 0, 0);
    pose.Rotate(kClawR, claw, 0, 0);
}

void RestMotion(const MotionContext& context, SkeletonPose& pose) {
    float fraction = context.normalizedTime - std::floor(context.normalizedTime);
    float left = 5 * Mathf::Sin(2 * Mathf::Pi * fraction);
    // The 0.35 cycle offset keeps the two arms out of step.
    float right = 5 * Mathf::Sin(2 * Mathf::Pi * (fraction + 0.35f));
    const SmashKey& rest = kSmashKeys.front();
    PoseArms(pose, rest.arm, rest.forearm, rest.claw, rest.spread, left, right);
}

void SmashMotion(const MotionContext& context, SkeletonPose& pose) {
    float time = Mathf::Clamp01(context.normalizedTime);
    std::size_t next = 1;
    // Finds the key that ends the current segment, stopping at the last so that time 1 still has a
    // pair. Time 0.7 gives next = 4 and t = (0.7 - 0.6) / 0.4 = 0.25. A time exactly on a key
    // counts as the end of the segment before it.
    while (next + 1 < kSmashKeys.size() && kSmashKeys[next].time < time)
        ++next;
    const SmashKey& from = kSmashKeys[next - 1];
    const SmashKey& to = kSmashKeys[next];
    float t = Mathf::Clamp01((time - from.time) / (to.time - from.time));
    // The slam speeds up into the hit; every other move eases.
    t = next == 2 ? t * t : Mathf::SmoothStep(0, 1, t);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    PoseArms(pose, mix(from.arm, to.arm), mix(from.forearm, to.forearm), mix(from.claw, to.claw),
             mix(from.spread, to.spread), 0, 0);
}

std::shared_ptr<const AnimatorController> BuildController() {
    auto controller = std::make_shared<AnimatorController>(
        "GrabPack",
        std::vector<std::string>{"Pack", "Arm.L", "Forearm.L", "Claw.L", "Arm.R", "Forearm.R", "Claw.R"});
    controller->AddParameter("Smash", AnimatorParameterType::Trigger);
    AnimatorState rest;
    rest.name = "Rest";
    rest.length = 2.5f;
    rest.motion = RestMotion;
    controller->AddState(std::move(rest));
    AnimatorState smash;
    smash.name = "Smash";
    smash.length = kGrabPackSmashLength;
    smash.loop = false;
    smash.motion = SmashMotion;
    // Shares its constant with the hit key, so the event stays on the moment the claws land when
    // the timing is tuned.
    smash.events.push_back({kGrabPackHitTime, kGrabPackHitEvent});
    controller->AddState(std::move(smash));
    // The first "Smash" names the target state, the one in the condition the trigger parameter.
    controller->AddAnyStateTransition({"Smash", {{"Smash", ConditionMode::If, 0}}, false, 1, 0.05f, true});
    controller->AddTransition("Smash", {"Rest", {}, true, 1, 0.15f});
    controller->Validate();
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> GrabPackAnimatorController() {
    // Built on the first call and shared by every rig; it is const, and the initialization of a
    // local static is thread-safe.
    static const std::shared_ptr<const AnimatorController> controller = BuildController();
    return controller;
}

GameObject* BuildGrabPackRig(Transform* parent) {
    CharacterRig* rig = CharacterRig::Create(parent, "GrabPack Rig");
    // The pack's origin is at its bottom front edge: the box reaches up 0.4 and back 0.18 from
    // there.
    Transform& pack =
        rig->CreateBone("Pack", rig->transform(), Vec3(0), -1,
                        {PartShape::Box, kPackSize, Vec3(0, 0.5f * kPackSize.y, -0.5f * kPackSize.z), 2});
    // The solid is centred half a length up, so the joint sits at the segment's lower end and the
    // next bone attaches at kSegment, its upper end.
    BonePart segment{PartShape::Capsule, Vec3(2 * kArmRadius, kSegment, 2 * kArmRadius),
                     Vec3(0, 0.5f * kSegment, 0), 0.4f};
    BonePart claw{PartShape::Box, kClawSize, Vec3(0, 0.5f * kClawSize.y, 0), 0.2f};
    // Left comes first to match the enum: arm, forearm and claw take indices 1 to 3, then 4 to 6
    // on the right. Each parent is created before its child.
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        Transform& arm = rig->CreateBone(
            left ? "Arm.L" : "Arm.R", pack,
            Vec3(side * 0.4f * kPackSize.x, 0.95f * kPackSize.y, -0.5f * kPackSize.z), kPack, segment);
        Transform& forearm = rig->CreateBone(left ? "Forearm.L" : "Forearm.R", arm, Vec3(0, kSegment, 0),
                                             left ? kArmL : kArmR, segment);
        rig->CreateBone(left ? "Claw.L" : "Claw.R", forearm, Vec3(0, kSegment, 0),
                        left ? kForearmL : kForearmR, claw);
    }
    // Measures the arms stretched straight up, 0.4 + 1.4 + 0.14 = 1.94, not the folded rest pose.
    rig->height = kPackSize.y + 2 * kSegment + kClawSize.y;
    rig->gameObject().AddComponent<Animator>()->SetController(GrabPackAnimatorController());
    return &rig->gameObject();
}

}  // namespace engine
