#pragma once

#include "engine/core/MathUtil.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Transform;

// Tweens of a transform, made on the TweenManager of the transform's world. The transform is the target:
// Kill(&transform) stops them, and they stop without touching it once its object is destroyed. Start values
// are read when the tween starts (after its delay), so the end is reached from wherever the transform is.
namespace Tween {

// World position. With snapping, every coordinate written is rounded (halves to even).
TweenHandle Move(Transform& transform, const Vec3& end, float duration, bool snapping = false);
// One world axis; the other two are read again on every update, so changes made to them meanwhile stay.
TweenHandle MoveX(Transform& transform, float end, float duration, bool snapping = false);
TweenHandle MoveY(Transform& transform, float end, float duration, bool snapping = false);
TweenHandle MoveZ(Transform& transform, float end, float duration, bool snapping = false);
TweenHandle LocalMove(Transform& transform, const Vec3& end, float duration, bool snapping = false);
TweenHandle LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
TweenHandle LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
TweenHandle LocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);
// Local scale: all three axes, the same uniform value on each, or one axis.
TweenHandle Scale(Transform& transform, const Vec3& end, float duration);
TweenHandle Scale(Transform& transform, float end, float duration);
TweenHandle ScaleX(Transform& transform, float end, float duration);
TweenHandle ScaleY(Transform& transform, float end, float duration);
TweenHandle ScaleZ(Transform& transform, float end, float duration);
// World rotation to the Euler angles `end` (degrees): the angles are blended from the current ones and the
// rotation is rebuilt from them on every update. RotateMode::Fast turns each axis the shorter way.
TweenHandle Rotate(Transform& transform, const Vec3& end, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& transform, const Vec3& end, float duration,
                        RotateMode mode = RotateMode::Fast);

}  // namespace Tween
}  // namespace engine
