/*
 * Turns up to two bones part of the way towards a world point. ApplyLookAt turns the settings into
 * a weight and an angle limit for each bone, and TurnTowards applies them. The body goes first, so
 * a head parented below it measures its own angle from where the body's turn has left it.
 */
#include "engine/anim/LookAt.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

void TurnTowards(Transform& bone, const Vec3& target, float weight, float maxDegrees) {
    if (weight <= 0)
        return;
    Vec3 toTarget = target - bone.position();
    if (glm::dot(toTarget, toTarget) < 1e-10f)
        return;
    Vec3 local = glm::inverse(bone.rotation()) * toTarget;
    // With the target at local (1, 0, 1) the yaw is 45 degrees; a limit of 30 and a weight of 0.5
    // leave 15, as the limit applies before the weight.
    float yaw = Mathf::Atan2(local.x, local.z) * Mathf::Rad2Deg;
    float pitch = -Mathf::Atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * Mathf::Rad2Deg;
    yaw = Mathf::Clamp(yaw, -maxDegrees, maxDegrees) * weight;
    pitch = Mathf::Clamp(pitch, -maxDegrees, maxDegrees) * weight;
    // Yaw about the bone's own up axis first, then pitch about the turned right axis.
    bone.SetLocalRotation(bone.localRotation() * Quaternion::Euler(pitch, yaw, 0));
}

}  // namespace

void ApplyLookAt(Transform* body, Transform* head, const LookAtSettings& settings) {
    float weight = Mathf::Clamp01(settings.weight);
    if (weight <= 0)
        return;
    float maxDegrees = (1 - Mathf::Clamp01(settings.clampWeight)) * 180.0f;
    if (maxDegrees <= 0)
        return;
    if (body)
        TurnTowards(*body, settings.position, weight * Mathf::Clamp01(settings.bodyWeight), maxDegrees);
    if (head)
        TurnTowards(*head, settings.position, weight * Mathf::Clamp01(settings.headWeight), maxDegrees);
}

}  // namespace engine
