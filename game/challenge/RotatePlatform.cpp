/*
 * Swings rotateRoot by computing its angles afresh in each physics step from the starting angles
 * and the step count; without a rotateRoot, Start leaves it idle.
 */
#include "game/challenge/RotatePlatform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/challenge/CourseGeometry.h"

namespace game {

void RotatePlatform::Start() {
    if (!rotateRoot)
        return;
    _from = rotateRoot->localEulerAngles();
    // A `to` of 270 on an axis becomes a turn of -90, so the platform swings back a quarter
    // instead of going three quarters round.
    for (int axis = 0; axis < 3; ++axis)
        _turn[axis] = engine::Mathf::DeltaAngle(_from[axis], _from[axis] + to[axis]);
    _steps = 0;
    _started = true;
    _drawn.Bind(*rotateRoot, look.Get());
}

double RotatePlatform::elapsed() const {
    return static_cast<double>(_steps) * engine::Time::fixedDeltaTime();
}

void RotatePlatform::FixedUpdate() {
    if (!_started || !rotateRoot)
        return;
    ++_steps;
    const float fraction = CourseGeometry::ShuttleFraction(elapsed(), rotateTime, waitTime);
    rotateRoot->SetLocalEulerAngles(_from + _turn * fraction);
    _drawn.Stepped(*rotateRoot);
}

void RotatePlatform::LateUpdate() {
    _drawn.Draw();
}

}  // namespace game
