#pragma once

#include "engine/anim/HumanoidRig.h"
#include "engine/anim/SkeletonPose.h"

namespace engine {

enum class Side { Left, Right };

// Writes a humanoid pose in body terms, in degrees: positive lean bends
// forward, positive turn looks to the character's right, positive tilt or
// bend goes towards its right, raises lift a limb forward or outward from
// hanging, elbows bend the forearm forward, knees bend the shin back. Every
// call adds to what the pose already holds, so layers (breathing, a dance
// beat) can be stacked.
class BodyPose {
public:
    explicit BodyPose(SkeletonPose& pose) : _pose(pose) {}

    void HipsMove(const Vec3& offset);
    // Turns the whole body about the hips (the legs follow unless countered).
    void HipsTurn(float lean, float turn, float tilt);
    void Spine(float lean, float turn, float bend);
    void Head(float nod, float turn, float tilt);
    void HeadMove(const Vec3& offset);
    // forward and outward lift the upper arm; twist turns it about the vertical;
    // elbow bends the forearm forward; forearmOut swings the forearm outward (negative: inward).
    void Arm(Side side, float forward, float outward, float elbow, float twist = 0, float forearmOut = 0);
    void Leg(Side side, float forward, float outward, float knee, float twist = 0);
    // Sinks the hips by depth with the knees bent so that the feet stay under them.
    void Crouch(float depth);

private:
    SkeletonPose& _pose;
};

// 0..1 over a cycle: the fraction of the current loop.
float CycleFraction(float normalizedTime);
// sin and cos of 2 pi * beats * fraction, for motions that repeat a whole
// number of beats per loop.
float Wave(float fraction, float beats, float phase = 0);
float CosWave(float fraction, float beats, float phase = 0);

}  // namespace engine
