/*
 * Turns body angles in degrees into rotations and offsets on the pose it holds by reference. Each
 * limb or trunk call goes straight to Move or Rotate, while Crouch is composed from the other
 * methods. The free functions at the end give motions their loop fraction and their waves.
 */
#include "engine/anim/BodyPose.h"

#include <cmath>

namespace engine {

namespace {

// Lengths of the default proportions' leg segments, for Crouch.
constexpr float kUpperLeg = 0.74f * 0.52f;
constexpr float kLowerLeg = 0.74f - kUpperLeg;

std::size_t Index(HumanBone bone) {
    return static_cast<std::size_t>(bone);
}
float Mirror(Side side) {
    return side == Side::Right ? 1.0f : -1.0f;
}

}  // namespace

void BodyPose::HipsMove(const Vec3& offset) {
    _pose.Move(Index(HumanBone::Hips), offset);
}

void BodyPose::HipsTurn(float lean, float turn, float tilt) {
    _pose.Rotate(Index(HumanBone::Hips), lean, turn, -tilt);
}

void BodyPose::Spine(float lean, float turn, float bend) {
    _pose.Rotate(Index(HumanBone::Spine), lean, turn, -bend);
}

void BodyPose::Head(float nod, float turn, float tilt) {
    _pose.Rotate(Index(HumanBone::Head), nod, turn, -tilt);
}

void BodyPose::HeadMove(const Vec3& offset) {
    _pose.Move(Index(HumanBone::Head), offset);
}

void BodyPose::Arm(Side side, float forward, float outward, float elbow, float twist, float forearmOut) {
    float mirror = Mirror(side);
    HumanBone upper = side == Side::Right ? HumanBone::UpperArmR : HumanBone::UpperArmL;
    HumanBone lower = side == Side::Right ? HumanBone::LowerArmR : HumanBone::LowerArmL;
    // A positive turn about X tips an upright bone forward but swings a hanging one back, hence
    // the minus. The mirror makes outward point away from the body on both sides.
    _pose.Rotate(Index(upper), -forward, mirror * twist, mirror * outward);
    _pose.Rotate(Index(lower), -elbow, 0, mirror * forearmOut);
}

void BodyPose::Leg(Side side, float forward, float outward, float knee, float twist) {
    float mirror = Mirror(side);
    HumanBone upper = side == Side::Right ? HumanBone::UpperLegR : HumanBone::UpperLegL;
    HumanBone lower = side == Side::Right ? HumanBone::LowerLegR : HumanBone::LowerLegL;
    _pose.Rotate(Index(upper), -forward, mirror * twist, mirror * outward);
    _pose.Rotate(Index(lower), knee, 0, 0);
}

void BodyPose::Crouch(float depth) {
    if (depth <= 0)
        return;
    // Thigh forward by angle and knee back by twice that tilt both segments equally, so the leg
    // spans 0.74 * cos(angle) in height. Depth 0.12 gives a cosine of 0.838: about 33 degrees,
    // knees 66. The clamp keeps Acos in its domain past a depth of 1.48.
    float cosine = Mathf::Clamp(1 - depth / (kUpperLeg + kLowerLeg), -1.0f, 1.0f);
    float angle = Mathf::Acos(cosine) * Mathf::Rad2Deg;
    HipsMove(Vec3(0, -depth, 0));
    Leg(Side::Left, angle, 0, 2 * angle);
    Leg(Side::Right, angle, 0, 2 * angle);
    Spine(0.4f * angle, 0, 0);
}

float CycleFraction(float normalizedTime) {
    // Using floor keeps negative times in range too: -0.25 gives 0.75.
    return normalizedTime - std::floor(normalizedTime);
}

float Wave(float fraction, float beats, float phase) {
    // Phase counts in cycles, not radians, so 0.5 flips the sign whatever the beats.
    return Mathf::Sin(2 * Mathf::Pi * (beats * fraction + phase));
}

float CosWave(float fraction, float beats, float phase) {
    return Mathf::Cos(2 * Mathf::Pi * (beats * fraction + phase));
}

}  // namespace engine
