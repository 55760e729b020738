#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

class Transform;

// One pass of look-at weights, as a controller's look-at callback sets them.
struct LookAtSettings {
    float weight = 0;          // multiplies the three part weights; 0 turns the pass off
    float bodyWeight = 0;      // how much the spine turns
    float headWeight = 1;      // how much the head turns
    float eyesWeight = 0;      // kept for callers; the rigs have no eye bones
    float clampWeight = 0.5f;  // 0: no limit, 1: no turn at all, 0.5: up to 90 degrees each way
    Vec3 position{0, 0, 0};    // world point looked at
};

// Turns the body bone, then the head bone, so that their forward (+Z) axes
// swing towards settings.position by their share of the weights. Each bone
// yaws and pitches in its own frame (no roll), each angle limited by the
// clamp. Either bone may be null.
void ApplyLookAt(Transform* body, Transform* head, const LookAtSettings& settings);

}  // namespace engine
