#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tween {
namespace {

using Reader = Vec3 (Transform::*)() const;
using Writer = void (Transform::*)(const Vec3&);

TweenManager& ManagerOf(Transform& transform) {
    return transform.gameObject().world().System<TweenManager>();
}

TweenHandle Whole(Transform& transform, Reader read, Writer write, const Vec3& end, float duration,
                  ValueTweenOptions options) {
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node, read] { return (node->*read)(); }, [node, write](Vec3 value) { (node->*write)(value); },
        end, duration, options);
}

TweenHandle Axis(Transform& transform, Reader read, Writer write, int axis, float end, float duration,
                 bool snapping) {
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node, read, axis] { return (node->*read)()[axis]; },
        [node, read, write, axis](float value) {
            Vec3 current = (node->*read)();
            current[axis] = value;
            (node->*write)(current);
        },
        end, duration, {.snapping = snapping});
}

void SetRotationFromEuler(Transform& transform, const Vec3& degrees) {
    transform.SetRotation(Quaternion::Euler(degrees));
}
void SetLocalRotationFromEuler(Transform& transform, const Vec3& degrees) {
    transform.SetLocalRotation(Quaternion::Euler(degrees));
}

TweenHandle Turn(Transform& transform, Reader read, void (*write)(Transform&, const Vec3&), const Vec3& end,
                 float duration, RotateMode mode) {
    Transform* node = &transform;
    return ManagerOf(transform).To(
        node, [node, read] { return (node->*read)(); },
        [node, write](Vec3 degrees) { write(*node, degrees); }, end, duration,
        {.shortestAngles = mode == RotateMode::Fast});
}

}  // namespace

TweenHandle Move(Transform& transform, const Vec3& end, float duration, bool snapping) {
    return Whole(transform, &Transform::position, &Transform::SetPosition, end, duration,
                 {.snapping = snapping});
}
TweenHandle MoveX(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::position, &Transform::SetPosition, 0, end, duration, snapping);
}
TweenHandle MoveY(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::position, &Transform::SetPosition, 1, end, duration, snapping);
}
TweenHandle MoveZ(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::position, &Transform::SetPosition, 2, end, duration, snapping);
}

TweenHandle LocalMove(Transform& transform, const Vec3& end, float duration, bool snapping) {
    return Whole(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration,
                 {.snapping = snapping});
}
TweenHandle LocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, end, duration,
                snapping);
}
TweenHandle LocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, end, duration,
                snapping);
}
TweenHandle LocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return Axis(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, end, duration,
                snapping);
}

TweenHandle Scale(Transform& transform, const Vec3& end, float duration) {
    return Whole(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration, {});
}
TweenHandle Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec3(end, end, end), duration);
}
TweenHandle ScaleX(Transform& transform, float end, float duration) {
    return Axis(transform, &Transform::localScale, &Transform::SetLocalScale, 0, end, duration, false);
}
TweenHandle ScaleY(Transform& transform, float end, float duration) {
    return Axis(transform, &Transform::localScale, &Transform::SetLocalScale, 1, end, duration, false);
}
TweenHandle ScaleZ(Transform& transform, float end, float duration) {
    return Axis(transform, &Transform::localScale, &Transform::SetLocalScale, 2, end, duration, false);
}

TweenHandle Rotate(Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    return Turn(transform, &Transform::eulerAngles, &SetRotationFromEuler, end, duration, mode);
}
TweenHandle LocalRotate(Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    return Turn(transform, &Transform::localEulerAngles, &SetLocalRotationFromEuler, end, duration, mode);
}

}  // namespace engine::Tween
