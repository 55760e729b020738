#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

// How far one bone is moved away from its rest pose: an offset added to the
// rest local position (parent units) and a rotation applied after the rest
// local rotation (local rotation = rest * rotation).
struct BonePose {
    Vec3 offset{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// A pose of every bone an animation controller names, in the controller's
// bone order. A default pose is the rest pose.
class SkeletonPose {
public:
    SkeletonPose() = default;
    explicit SkeletonPose(std::size_t boneCount) : _bones(boneCount) {}

    std::size_t size() const { return _bones.size(); }
    BonePose& operator[](std::size_t bone) { return _bones[bone]; }
    const BonePose& operator[](std::size_t bone) const { return _bones[bone]; }

    // Back to the rest pose, keeping the bone count.
    void Reset();
    // Adds an Euler rotation (degrees, Z then X then Y) after the bone's current one.
    void Rotate(std::size_t bone, float x, float y, float z);
    void Move(std::size_t bone, const Vec3& offset);

    // Moves this pose towards other by weight (0 keeps this, 1 gives other):
    // offsets blend linearly, rotations along the shorter arc. Bone counts
    // must match; extra bones of either pose are left alone.
    void BlendTowards(const SkeletonPose& other, float weight);

private:
    std::vector<BonePose> _bones;
};

}  // namespace engine
