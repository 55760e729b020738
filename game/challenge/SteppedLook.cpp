/*
 * Keeps the moving transform's last two poses and places the look between them each frame. Bind
 * must come first and Stepped after each move; Draw then reads the pair without changing it.
 */
#include "game/challenge/SteppedLook.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SteppedLook::Bind(engine::Transform& moving, engine::Transform* look) {
    _look = look;
    // Both poses start equal, so a Draw before the first step shows the platform at rest where it
    // stands.
    _currentPosition = _previousPosition = moving.position();
    _currentRotation = _previousRotation = moving.rotation();
    if (!look)
        return;
    const engine::Quat inverse = glm::conjugate(moving.rotation());
    _offset = inverse * (look->position() - moving.position());
    _turn = inverse * look->rotation();
}

void SteppedLook::Stepped(const engine::Transform& moving) {
    _previousPosition = _currentPosition;
    _previousRotation = _currentRotation;
    _currentPosition = moving.position();
    _currentRotation = moving.rotation();
}

void SteppedLook::Draw() const {
    if (!_look)
        return;
    const float step = engine::Time::fixedDeltaTime();
    // A time 0.005 s past the last step of 0.02 s gives a share of 0.25; a zero step length shows
    // the newest pose.
    const float share =
        step > 0 ? std::clamp(static_cast<float>((engine::Time::time() - engine::Time::fixedTime()) / step),
                              0.0f, 1.0f)
                 : 1.0f;
    const engine::Vec3 position = glm::mix(_previousPosition, _currentPosition, share);
    const engine::Quat rotation = engine::Quaternion::Slerp(_previousRotation, _currentRotation, share);
    _look->SetPositionAndRotation(position + rotation * _offset, rotation * _turn);
}

}  // namespace game
