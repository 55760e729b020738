/*
 * Poses the humanoid for standing, running, jumping, falling and showing the backpack by stacking
 * BodyPose calls, which add up. Standing motions start from Breathe and put arms, head and spine
 * on top. Slow drifts follow the state time in seconds, while run, preview and fall follow the
 * loop fraction and jump a clamped progress. Run alone draws on a second pose, then blends it over
 * the idle.
 */
#include "engine/anim/CharacterMotions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/BodyPose.h"

namespace engine::CharacterMotions {

namespace {

constexpr float kBreathPeriod = 3.0f;

// A sine of period seconds, read from stateTime instead of the loop fraction, so a period need not
// divide the state's length.
float Seconds(const MotionContext& context, float period) {
    return Mathf::Sin(2 * Mathf::Pi * context.stateTime / period);
}

// The slow rise and fall of the chest that every standing pose carries.
void Breathe(BodyPose& body, const MotionContext& context) {
    float breath = Seconds(context, kBreathPeriod);
    body.HipsMove(Vec3(0, 0.004f * breath, 0));
    body.Spine(1.5f * breath, 0, 0);
    body.Head(-1.0f * breath, 0, 0);
}

void RelaxedArms(BodyPose& body, const MotionContext& context) {
    float breath = Seconds(context, kBreathPeriod);
    body.Arm(Side::Left, 4, 6 + 1.5f * breath, 10);
    body.Arm(Side::Right, 4, 6 + 1.5f * breath, 10);
}

void HandOnHip(BodyPose& body, Side side) {
    // The upper arm goes 50 degrees out and the forearm 100 back in, so the forearm ends 50
    // degrees inward and brings the hand to the hip.
    body.Arm(side, 0, 50, 0, 0, -100);
}

void RunStride(BodyPose& body, float fraction) {
    // swing is the slope of stride: positive while the right leg travels forward. At fraction 0
    // the right knee bends 75 degrees and the left 20; at 0.25 the right thigh is 40 forward and
    // both knees are at 20.
    float stride = Wave(fraction, 1);
    float swing = CosWave(fraction, 1);
    // A leg bends its knee while it swings forward, not while it pushes.
    body.Leg(Side::Right, 40 * stride, 3, 20 + 55 * std::max(0.0f, swing));
    body.Leg(Side::Left, -40 * stride, 3, 20 + 55 * std::max(0.0f, -swing));
    // Each arm moves against the leg on its own side, and the spine turns against the hips.
    body.Arm(Side::Right, -45 * stride, 10, 85);
    body.Arm(Side::Left, 45 * stride, 10, 85);
    body.Spine(14, 10 * stride, 0);
    body.HipsTurn(0, -6 * stride, 0);
    // fabs lifts the hips twice a loop, from -0.015 as the legs pass to 0.02 at full stride.
    body.HipsMove(Vec3(0, 0.035f * std::fabs(stride) - 0.015f, 0));
    body.Head(-8, -6 * stride, 0);
}

}  // namespace

void Idle(const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    Breathe(body, context);
    RelaxedArms(body, context);
    // Adds to the head motion from Breathe. The unequal periods line up again only after 35
    // seconds, which hides the repetition.
    body.Head(0, 6 * Seconds(context, 7.0f), 2 * Seconds(context, 5.0f));
}

void IdlePose(int index, const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    Breathe(body, context);
    switch (index) {
        case 1: {  // hands on hips, chest out
            HandOnHip(body, Side::Left);
            HandOnHip(body, Side::Right);
            body.Leg(Side::Left, 0, 6, 0);
            body.Leg(Side::Right, 0, 6, 0);
            body.Spine(-4, 0, 0);
            body.Head(-4, 0, 5 * Seconds(context, 4.0f));
            break;
        }
        case 2: {  // arms crossed, weight on one leg
            // Negative twist turns both bent forearms inward across the chest; the slightly
            // different angles keep the arms from mirroring each other exactly.
            body.Arm(Side::Left, 30, 12, 105, -35);
            body.Arm(Side::Right, 35, 12, 100, -35);
            body.HipsMove(Vec3(0.02f, 0, 0));
            body.HipsTurn(0, 0, 3);
            body.Leg(Side::Left, 4, 8, 8);
            // Inward here adds to the hip tilt, so this leg slants 3 + 3 = 6 degrees in under the
            // shifted hips.
            body.Leg(Side::Right, 0, -3, 0);
            body.Head(5, 15 * Seconds(context, 5.0f), 0);
            break;
        }
        case 3: {  // scratching the head, thinking
            body.Arm(Side::Right, 150, 25, 110, 0, 8 * Seconds(context, 0.33f));
            HandOnHip(body, Side::Left);
            body.Head(-8, 0, -12);
            body.Spine(0, 0, -3);
            break;
        }
        case 4: {  // waving hello
            body.Arm(Side::Right, 10, 155, 20, 0, 30 * Seconds(context, 0.66f));
            body.Arm(Side::Left, 4, 6, 10);
            body.Spine(0, 0, -4);
            body.Head(0, 0, 8 * Seconds(context, 1.33f));
            break;
        }
        // Takes 5 and also every index without a case of its own.
        default: {  // looking around under a shading hand
            float look = Seconds(context, 3.5f);
            body.Arm(Side::Right, 125, 35, 115);
            body.Arm(Side::Left, 5, 6, 10);
            body.Head(-3, 35 * look, 0);
            body.Spine(2, 12 * look, 0);
            break;
        }
    }
}

void Run(const MotionContext& context, SkeletonPose& pose) {
    // The idle is the base even at full speed; a Speed of zero or below, such as -1 for dancing,
    // clamps to weight 0 and leaves it as is.
    Idle(context, pose);
    float weight = Mathf::Clamp01(context.Parameter("Speed"));
    if (weight <= 0)
        return;
    // Reused: every running character asks for a stride every frame.
    static thread_local SkeletonPose stride;
    // The scratch pose still holds the last stride drawn on this thread, and BodyPose calls add,
    // so it must be cleared first. A rig with another bone count gets a new one.
    if (stride.size() == pose.size()) {
        stride.Reset();
    } else {
        stride = SkeletonPose(pose.size());
    }
    BodyPose runner(stride);
    RunStride(runner, CycleFraction(context.normalizedTime));
    pose.BlendTowards(stride, weight);
}

void BackpackPreview(const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    Breathe(body, context);
    float fraction = CycleFraction(context.normalizedTime);
    // The spine and head turn back by 15 and 65 degrees against the body's 165, leaving the face
    // about 85 degrees round, over the shoulder.
    body.HipsTurn(0, 165 + 8 * Wave(fraction, 1), 0);
    body.Head(-5, -65, 6 * Wave(fraction, 1));
    body.Spine(0, -15, 0);
    body.Arm(Side::Right, 0, 20, 10);
    body.Arm(Side::Left, 25, 10, 30);
}

void Jump(const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    float progress = Mathf::Clamp01(context.normalizedTime);
    // The crouch fills the first 0.2 of the state and the launch the next 0.25, cancelling the
    // sink as it grows. At progress 0.325 launch and sink are both 0.5: the crouch depth is 0.06
    // and the arms are at -15 + 75 = 60 degrees. From 0.45 on the tucked pose holds.
    float crouch = Mathf::SmoothStep(0, 1, progress / 0.2f);
    float launch = Mathf::SmoothStep(0, 1, (progress - 0.2f) / 0.25f);
    float sink = crouch * (1 - launch);
    body.Crouch(0.12f * sink);
    for (Side side : {Side::Left, Side::Right}) {
        body.Arm(side, -30 * sink + 150 * launch, 15, 20 + 30 * launch);
        body.Leg(side, 45 * launch, 5, 70 * launch);
    }
    body.Spine(15 * sink - 5 * launch, 0, 0);
    body.Head(-10 * launch, 0, 0);
}

void Fall(const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    float fraction = CycleFraction(context.normalizedTime);
    body.Arm(Side::Right, 30 + 10 * Wave(fraction, 2), 140 + 20 * Wave(fraction, 2), 30);
    // Half a cycle of phase makes one arm rise while the other drops; the legs get the same effect
    // from flipped signs.
    body.Arm(Side::Left, 30 + 10 * Wave(fraction, 2, 0.5f), 140 + 20 * Wave(fraction, 2, 0.5f), 30);
    body.Leg(Side::Right, 35 + 25 * Wave(fraction, 1), 5, 50 + 30 * CosWave(fraction, 1));
    body.Leg(Side::Left, 35 - 25 * Wave(fraction, 1), 5, 50 - 30 * CosWave(fraction, 1));
    body.Spine(-5, 0, 0);
    body.Head(-12, 0, 0);
}

}  // namespace engine::CharacterMotions
