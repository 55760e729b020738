#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

// Draws what a platform looks like on its way between two physics steps.
// The platform moves only in physics steps, and its collider (scenery, no
// body) is drawn where the last step left it, so at 60 frames a second one
// frame in six would show it standing and at 30 it would move in uneven
// strides. Its look (the meshes, no collider) is put each frame at the blend
// of the moving transform's poses before and after the last step, by the
// same share the renderer draws bodies with, so a rider (drawn the same way)
// and its platform go together and smoothly at any frame rate.
class SteppedLook {
public:
    // The look follows `moving`; where it sits relative to it now is kept.
    void Bind(engine::Transform& moving, engine::Transform* look);
    // After each step's move: the poses before and after it.
    void Stepped(const engine::Transform& moving);
    // Puts the look at the blend for this frame.
    void Draw() const;

private:
    engine::Ref<engine::Transform> _look;
    engine::Vec3 _offset{0, 0, 0};  // the look in the moving transform's frame
    engine::Quat _turn{1, 0, 0, 0};
    engine::Vec3 _previousPosition{0, 0, 0};
    engine::Quat _previousRotation{1, 0, 0, 0};
    engine::Vec3 _currentPosition{0, 0, 0};
    engine::Quat _currentRotation{1, 0, 0, 0};
};

}  // namespace game
