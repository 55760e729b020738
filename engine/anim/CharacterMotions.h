#pragma once

#include "engine/anim/AnimatorController.h"

// The procedural motions of the humanoid rig (HumanoidRig.h): every state of
// the character controllers poses the bones through one of these. Each is a
// pure function of the state's time and the animator's parameters.
namespace engine::CharacterMotions {

inline constexpr int kIdlePoseCount = 5;
inline constexpr int kDanceCount = 7;

// Seconds of one loop at speed 1.
inline constexpr float kIdleLength = 3.0f;
inline constexpr float kRunLength = 0.6f;    // one stride of each leg
inline constexpr float kDanceLength = 2.0f;  // four beats
inline constexpr float kJumpLength = 0.45f;
inline constexpr float kFallLength = 0.4f;

// Standing and breathing.
void Idle(const MotionContext& context, SkeletonPose& pose);
// A held idle pose with breathing: 1 hands on hips, 2 arms crossed,
// 3 scratching the head, 4 waving, 5 looking around under a hand.
void IdlePose(int index, const MotionContext& context, SkeletonPose& pose);
// The run cycle with arm swing, blended from the idle by the "Speed"
// parameter (0 stands, 1 runs at full stride).
void Run(const MotionContext& context, SkeletonPose& pose);
// One of the seven dances, 0...6; four beats a loop.
void Dance(int dance, const MotionContext& context, SkeletonPose& pose);
// Turned round with a look over the shoulder, to show the backpack.
void BackpackPreview(const MotionContext& context, SkeletonPose& pose);
// Crouch, launch with the arms swung up, knees tucked (not looping).
void Jump(const MotionContext& context, SkeletonPose& pose);
// Arms up and flailing, legs pedalling (looping).
void Fall(const MotionContext& context, SkeletonPose& pose);

// State names of the dances ("Salsa Dancing" is dance 0).
const char* DanceStateName(int dance);

}  // namespace engine::CharacterMotions
