/*
 * Makes tweens that move, scale and turn a Transform by pairing one of its getters with the
 * matching setter. The public functions only choose the accessors, axis and options; the templates
 * Whole (a full vector), Axis (one coordinate) and Turn (Euler angles) wrap them in lambdas and
 * hand those to To on the TweenManager of the transform's world. The lambdas hold a raw pointer to
 * the transform, which is also passed as the tween's target, so the tween is tied to the life of
 * what it writes to.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tween {
namespace {

using Reader = Vec3 (Transform::*)() const;
using Writer = void (Transform::*)(const Vec3&);

// Takes the manager from the transform's own world, so the choice does not depend on which world
// is current, unlike Tween::Manager.
TweenManager& ManagerOf(Transform& transform) {
    return transform.gameObject().world().System<TweenManager>();
}

// The accessors are template arguments so that each lambda holds only the transform (and the axis) and
// fits in std::function's own storage: no allocation per tween, one less cache miss per update.
template <Reader read, Writer write>
TweenHandle Whole(Transform& transform, const Vec3& end, float duration, ValueTweenOptions options) {
    // The lambdas outlive this call, so they keep the address by value. Passing node as the target
    // matters: TweenCore::GoTo checks the target's life before it reads or writes anything, which
    // keeps a stale pointer from being used.
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node] { return (node->*read)(); }, [node](Vec3 value) { (node->*write)(value); }, end,
        duration, options);
}

// Tweens one float instead of a vector. The axis is an index into Vec3 (0, 1, 2 for x, y, z) and
// is not range-checked here.
template <Reader read, Writer write>
TweenHandle Axis(Transform& transform, int axis, float end, float duration, bool snapping) {
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node, axis] { return (node->*read)()[axis]; },
        [node, axis](float value) {
            // The vector is fetched anew for each write: with axis 1, value 5 and a current (2, 3,
            // 4), it writes (2, 5, 4). Tweens on different axes can thus run together without
            // undoing each other.
            Vec3 current = (node->*read)();
            current[axis] = value;
            (node->*write)(current);
        },
        end, duration, {.snapping = snapping});
}

// Adapts the quaternion setter to a vector of degrees, in the free-function form that Turn takes
// as its template argument.
void SetRotationFromEuler(Transform& transform, const Vec3& degrees) {
    transform.SetRotation(Quaternion::Euler(degrees));
}
void SetLocalRotationFromEuler(Transform& transform, const Vec3& degrees) {
    transform.SetLocalRotation(Quaternion::Euler(degrees));
}

// Like Whole, but with a free function as writer, because the blended value is a set of angles
// while the transform is given a quaternion. With RotateMode::Fast, going from 350 to 10 degrees
// on an axis is a turn of +20 rather than -340; other modes leave shortestAngles false.
template <Reader read, void (*write)(Transform&, const Vec3&)>
TweenHandle Turn(Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node] { return (node->*read)(); }, [node](Vec3 degrees) { write(*node, degrees); }, end,
        duration, {.shortestAngles = mode == RotateMode::Fast});
}

}  // namespace

TweenHandle Move(Transform& transform, const Vec3& end, float duration, bool snapping) {
    return Whole<&Transform::position, &Transform::SetPosition>(transform, end, duration,
                                                                {.snapping = snapping});
}
TweenHandle MoveX(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(transform, 0, end, duration, snapping);
}
TweenHandle MoveY(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(transform, 1, end, duration, snapping);
}
TweenHandle MoveZ(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(transform, 2, end, duration, snapping);
}

// Getter and setter must belong to the same space. A world getter with a local setter would make a
// child of a moved parent jump on the first write.
TweenHandle LocalMove(Transform& transform, const Vec3& end, float duration, bool snapping) {
    return Whole<&Transform::localPosition, &Transform::SetLocalPosition>(transform, end, duration,
                                                                          {.snapping = snapping});
}
TweenHandle LocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 0, end, duration,
                                                                         snapping);
}
TweenHandle LocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 1, end, duration,
                                                                         snapping);
}
TweenHandle LocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 2, end, duration,
                                                                         snapping);
}

// Scale has no snapping parameter, so the options keep their defaults; the single-axis versions
// pass false for the same reason.
TweenHandle Scale(Transform& transform, const Vec3& end, float duration) {
    return Whole<&Transform::localScale, &Transform::SetLocalScale>(transform, end, duration, {});
}
// A uniform end of 2 becomes (2, 2, 2), and one tween drives all three axes.
TweenHandle Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec3(end, end, end), duration);
}
TweenHandle ScaleX(Transform& transform, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(transform, 0, end, duration, false);
}
TweenHandle ScaleY(Transform& transform, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(transform, 1, end, duration, false);
}
TweenHandle ScaleZ(Transform& transform, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(transform, 2, end, duration, false);
}

TweenHandle Rotate(Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    return Turn<&Transform::eulerAngles, &SetRotationFromEuler>(transform, end, duration, mode);
}
TweenHandle LocalRotate(Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    return Turn<&Transform::localEulerAngles, &SetLocalRotationFromEuler>(transform, end, duration, mode);
}

}  // namespace engine::Tween
