/*
 * Edits and blends per-bone offsets from the rest pose; bone indices past the end are ignored.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace engine {

void SkeletonPose::Reset() {
    std::fill(_bones.begin(), _bones.end(), BonePose{});
}

void SkeletonPose::Rotate(std::size_t bone, float x, float y, float z) {
    if (bone >= _bones.size())
        return;
    // Multiplying on the right turns about the bone's already rotated axes; normalising stops
    // rounding errors from building up over repeated calls.
    _bones[bone].rotation = glm::normalize(_bones[bone].rotation * Quaternion::Euler(x, y, z));
}

void SkeletonPose::Move(std::size_t bone, const Vec3& offset) {
    if (bone >= _bones.size())
        return;
    _bones[bone].offset += offset;
}

void SkeletonPose::BlendTowards(const SkeletonPose& other, float weight) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0)
        return;
    // The shorter pose sets the range, so differing sizes never read past the end.
    std::size_t count = std::min(_bones.size(), other._bones.size());
    for (std::size_t bone = 0; bone < count; ++bone) {
        _bones[bone].offset = Vector3::Lerp(_bones[bone].offset, other._bones[bone].offset, weight);
        _bones[bone].rotation = Quaternion::Slerp(_bones[bone].rotation, other._bones[bone].rotation, weight);
    }
}

}  // namespace engine
