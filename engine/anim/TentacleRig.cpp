/*
 * Builds a chain of capsule bones and the looping controller that makes it sway. The rig and the
 * controller both name their bones through SegmentName, which ties the two together. While the
 * state plays, WiggleMotion turns the normalised time and the "Tentacle" parameter into one or two
 * weighted wiggles, and AddWiggle adds each of them to the pose.
 */
#include "engine/anim/TentacleRig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// One way of moving: per-segment swing about X and Z (degrees), the lag of
// each segment behind the one below (fraction of a loop) and waves per loop.
struct Wiggle {
    float swingX, swingZ, lag;
    // Keep this a whole number: the phase then moves by full turns over a loop, and the pose at
    // its end meets the pose at its start without a jump.
    float waves;
};
constexpr std::array<Wiggle, 4> kWiggles = {{
    {14, 4, 0.08f, 1},   // slow sway to and fro
    {4, 16, 0.15f, 1},   // a wave running up sideways
    {22, 0, 0.03f, 2},   // curling and uncurling
    {12, 12, 0.25f, 1},  // a spiral
}};

std::string SegmentName(int segment) {
    return "Segment." + std::to_string(segment);
}

void AddWiggle(const Wiggle& wiggle, float fraction, float weight, SkeletonPose& pose) {
    for (int segment = 0; segment < kTentacleSegments; ++segment) {
        // The spiral's lag of 0.25 puts each segment a quarter turn behind the one below it.
        float phase = 2 * Mathf::Pi * (wiggle.waves * fraction - wiggle.lag * segment);
        // Runs from 0.6 at the base to 1.8 at segment 3, so a swing of 14 degrees becomes 25.2
        // there.
        float grow = 0.6f + 0.4f * segment;  // the tip moves most
        pose.Rotate(segment, weight * grow * wiggle.swingX * Mathf::Sin(phase), 0,
                    weight * grow * wiggle.swingZ * Mathf::Cos(phase));
    }
}

void WiggleMotion(const MotionContext& context, SkeletonPose& pose) {
    float fraction = context.normalizedTime - std::floor(context.normalizedTime);
    float choice = Mathf::Clamp(context.Parameter("Tentacle"), 0, static_cast<float>(kWiggles.size() - 1));
    int lower = std::min(static_cast<int>(choice), static_cast<int>(kWiggles.size()) - 1);
    int upper = std::min(lower + 1, static_cast<int>(kWiggles.size()) - 1);
    // A choice of 1.25 gives lower 1, upper 2 and blend 0.25: three quarters of the side wave and
    // one quarter of the curl. At 3 both indices are 3 and the second wiggle is skipped.
    float blend = choice - lower;
    AddWiggle(kWiggles[lower], fraction, 1 - blend, pose);
    if (upper != lower && blend > 0)
        AddWiggle(kWiggles[upper], fraction, blend, pose);
}

std::shared_ptr<const AnimatorController> BuildController() {
    // A bone's place in this list is the index AddWiggle uses for it in the pose, so the order
    // must stay base to tip.
    std::vector<std::string> bones;
    for (int segment = 0; segment < kTentacleSegments; ++segment)
        bones.push_back(SegmentName(segment));
    auto controller = std::make_shared<AnimatorController>("Tentacle", std::move(bones));
    controller->AddParameter("Tentacle", AnimatorParameterType::Float);
    AnimatorState wiggle;
    wiggle.name = "Wiggle";
    wiggle.length = 1;
    wiggle.motion = WiggleMotion;
    controller->AddState(std::move(wiggle));
    controller->Validate();
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> TentacleAnimatorController() {
    // Built on the first call and shared by every tentacle after that.
    static const std::shared_ptr<const AnimatorController> controller = BuildController();
    return controller;
}

GameObject* BuildTentacleRig(Transform* parent, float length, float radius) {
    CharacterRig* rig = CharacterRig::Create(parent, "Tentacle Rig");
    rig->height = length;
    float segmentLength = length / kTentacleSegments;
    Transform* previous = &rig->transform();
    for (int segment = 0; segment < kTentacleSegments; ++segment) {
        // Falls from the full radius to 0.46 of it at segment 3. The factor stays positive only up
        // to segment 5, which matters if the segment count is raised.
        float thickness = radius * (1 - 0.18f * segment);
        // The base sits at the rig's origin with parent index -1; each later bone starts where the
        // one below it ends.
        previous = &rig->CreateBone(SegmentName(segment), *previous,
                                    Vec3(0, segment == 0 ? 0 : segmentLength, 0), segment - 1,
                                    {PartShape::Capsule, Vec3(2 * thickness, segmentLength, 2 * thickness),
                                     Vec3(0, 0.5f * segmentLength, 0), 0.1f});
    }
    rig->gameObject().AddComponent<Animator>()->SetController(TentacleAnimatorController());
    return &rig->gameObject();
}

}  // namespace engine
