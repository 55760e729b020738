#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/BodyPose.h"
#include "engine/anim/CharacterMotions.h"

namespace engine::CharacterMotions {

namespace {

// Step-touch with rolling hips and arms held up, shoulders twisting against the hips.
void Salsa(BodyPose& body, float fraction) {
    float sway = Wave(fraction, 1);
    float beat = Wave(fraction, 4);
    float lift = Wave(fraction, 2);
    body.HipsMove(Vec3(0.05f * sway, -0.02f, 0));
    body.HipsTurn(0, 10 * sway, 7 * sway);
    // The legs lean back against the hip roll; the unweighted foot touches in.
    body.Leg(Side::Left, 12 * std::max(0.0f, sway), -7 * sway, 25 * std::max(0.0f, sway));
    body.Leg(Side::Right, 12 * std::max(0.0f, -sway), 7 * sway, 25 * std::max(0.0f, -sway));
    body.Spine(4, -14 * sway, 5 * sway + 3 * beat);
    body.Arm(Side::Right, 35 + 15 * lift, 40, 95 + 10 * beat, 0, 15 * sway);
    body.Arm(Side::Left, 35 - 15 * lift, 40, 95 - 10 * beat, 0, -15 * sway);
    body.Head(-3, 10 * sway, -6 * sway + 3 * beat);
}

// Bouncing on every beat with arms pumping in turn and a hard head nod.
void HipHop(BodyPose& body, float fraction) {
    float bounce = 0.5f - 0.5f * CosWave(fraction, 4);
    float pump = Wave(fraction, 2);
    float groove = Wave(fraction, 1);
    body.Crouch(0.03f + 0.07f * bounce);
    body.Leg(Side::Left, 0, 8, 0);
    body.Leg(Side::Right, 0, 8, 0);
    body.Arm(Side::Right, 70 + 50 * pump, 20, 80 - 30 * pump);
    body.Arm(Side::Left, 70 - 50 * pump, 20, 80 + 30 * pump);
    body.Spine(8 + 6 * bounce, 12 * groove, 0);
    body.HipsTurn(0, -8 * groove, 0);
    body.Head(14 * bounce - 4, 10 * groove, 0);
}

// Stiff key poses that snap from one to the next, eight a loop.
struct RobotKey {
    float rightForward, rightOut, rightElbow;
    float leftForward, leftOut, leftElbow;
    float headTurn, spineTurn;
};
constexpr std::array<RobotKey, 8> kRobotKeys = {{
    {90, 0, 90, 0, 10, 0, 0, 0},
    {90, 0, 90, 90, 0, 90, 30, 10},
    {0, 90, 90, 90, 0, 90, 30, 10},
    {0, 90, 90, 0, 90, 90, 0, 0},
    {170, 0, 0, 0, 90, 90, -30, -10},
    {170, 0, 0, 170, 0, 0, -30, -10},
    {45, 20, 110, 45, 20, 110, 0, 0},
    {0, 10, 0, 0, 10, 0, 0, 0},
}};

void Robot(BodyPose& body, float fraction) {
    float steps = fraction * kRobotKeys.size();
    int step = std::min(static_cast<int>(steps), static_cast<int>(kRobotKeys.size()) - 1);
    float snap = Mathf::SmoothStep(0, 1, (steps - step) / 0.25f);
    const RobotKey& from = kRobotKeys[(step + kRobotKeys.size() - 1) % kRobotKeys.size()];
    const RobotKey& to = kRobotKeys[step];
    auto mix = [snap](float a, float b) { return a + (b - a) * snap; };
    body.Arm(Side::Right, mix(from.rightForward, to.rightForward), mix(from.rightOut, to.rightOut),
             mix(from.rightElbow, to.rightElbow));
    body.Arm(Side::Left, mix(from.leftForward, to.leftForward), mix(from.leftOut, to.leftOut),
             mix(from.leftElbow, to.leftElbow));
    body.Head(0, mix(from.headTurn, to.headTurn), 0);
    body.Spine(0, mix(from.spineTurn, to.spineTurn), 0);
    // A small dip as each pose locks in.
    body.HipsMove(Vec3(0, -0.02f * (1 - snap), 0));
    body.Leg(Side::Left, 0, 4, 5);
    body.Leg(Side::Right, 0, 4, 5);
}

// Elbows flapping with the hands tucked in, knees knocking, head pecking.
void Chicken(BodyPose& body, float fraction) {
    float flap = std::max(0.0f, Wave(fraction, 4));
    float knock = Wave(fraction, 2);
    float peck = std::max(0.0f, Wave(fraction, 4, 0.25f));
    body.Crouch(0.05f);
    body.HipsTurn(-8, 0, 0);
    body.Spine(12, 0, 0);
    body.Arm(Side::Right, 15, 25 + 45 * flap, 150, 0, -20);
    body.Arm(Side::Left, 15, 25 + 45 * flap, 150, 0, -20);
    body.Leg(Side::Right, 10, 0, 20 + 10 * knock, 15 * knock);
    body.Leg(Side::Left, 10, 0, 20 - 10 * knock, -15 * knock);
    body.Head(15 * peck, 0, 0);
    body.HeadMove(Vec3(0, 0, 0.05f * peck));
}

// Hips twisting against the shoulders while sinking down and coming back up.
void Twist(BodyPose& body, float fraction) {
    float twist = Wave(fraction, 2);
    body.Crouch(0.04f + 0.07f * (0.5f - 0.5f * CosWave(fraction, 1)));
    body.HipsTurn(0, 30 * twist, 0);
    body.Leg(Side::Right, 0, 3, 0, -15 * twist);
    body.Leg(Side::Left, 0, 3, 0, 15 * twist);
    body.Spine(5, -45 * twist, 0);
    body.Arm(Side::Right, 40, 45, 90);
    body.Arm(Side::Left, 40, 45, 90);
    body.Head(0, 25 * twist, 0);
}

// One arm points up to the sky, then down across the body; the other hand on the hip.
void Disco(BodyPose& body, float fraction) {
    float point = Mathf::SmoothStep(0, 1, 0.5f + 0.5f * Wave(fraction, 1, -0.25f));
    float sway = Wave(fraction, 2);
    body.Arm(Side::Right, 20 + 10 * point, 150 - 175 * point, 5);
    body.Arm(Side::Left, 0, 50, 0, 0, -100);
    body.HipsMove(Vec3(0.04f * sway, 0, 0));
    body.HipsTurn(0, 0, 6 * sway);
    body.Leg(Side::Right, 15 * std::max(0.0f, sway), 6 * sway, 20 * std::max(0.0f, sway));
    body.Leg(Side::Left, 15 * std::max(0.0f, -sway), -6 * sway, 20 * std::max(0.0f, -sway));
    body.Spine(0, 10 - 20 * point, -8 + 12 * point);
    body.Head(-20 + 35 * point, 25 - 35 * point, 0);
}

// A wave that runs from the left hand over the shoulders to the right hand.
void ArmWave(BodyPose& body, float fraction) {
    body.Crouch(0.04f * (0.5f - 0.5f * CosWave(fraction, 2)));
    body.Arm(Side::Left, 0, 88 + 20 * Wave(fraction, 1, -0.12f), 0, 0, 35 * Wave(fraction, 1));
    body.Spine(0, 0, 6 * Wave(fraction, 1, -0.25f));
    body.Head(0, 0, -8 * Wave(fraction, 1, -0.25f));
    body.Arm(Side::Right, 0, 88 + 20 * Wave(fraction, 1, -0.38f), 0, 0, 35 * Wave(fraction, 1, -0.5f));
}

}  // namespace

void Dance(int dance, const MotionContext& context, SkeletonPose& pose) {
    BodyPose body(pose);
    float fraction = CycleFraction(context.normalizedTime);
    switch (dance) {
        case 0:
            Salsa(body, fraction);
            break;
        case 1:
            HipHop(body, fraction);
            break;
        case 2:
            Robot(body, fraction);
            break;
        case 3:
            Chicken(body, fraction);
            break;
        case 4:
            Twist(body, fraction);
            break;
        case 5:
            Disco(body, fraction);
            break;
        default:
            ArmWave(body, fraction);
            break;
    }
}

const char* DanceStateName(int dance) {
    static constexpr std::array<const char*, kDanceCount> names = {
        "Salsa Dancing", "Hip Hop Dancing", "Robot Dancing", "Chicken Dancing",
        "Twist Dancing", "Disco Dancing",   "Wave Dancing"};
    return names[std::clamp(dance, 0, kDanceCount - 1)];
}

}  // namespace engine::CharacterMotions
