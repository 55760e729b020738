#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Animator;
class World;

// Poses every enabled animator of the world once a frame, after every
// LateUpdate, in the order they were enabled. Animators add and remove
// themselves as they are enabled and disabled.
class AnimationSystem : public FrameSystem {
public:
    explicit AnimationSystem(World& world) : _world(world) {}

    int Order() const override { return SystemOrder::Animation; }
    void AfterLateUpdate() override;

    void Add(Animator& animator);
    // Safe during the frame's pass (an animation event may disable an animator).
    void Remove(Animator& animator);
    std::size_t count() const;

private:
    World& _world;
    std::vector<Animator*> _animators;
    bool _evaluating = false;
};

}  // namespace engine
