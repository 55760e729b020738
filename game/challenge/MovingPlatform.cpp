/*
 * Each physics step counts itself, turns the count into a share of the path and places the
 * platform from its recorded origin, so position errors don't add up.
 */
#include "game/challenge/MovingPlatform.h"

#include "engine/core/Time.h"
#include "game/challenge/CourseGeometry.h"

namespace game {

void MovingPlatform::Start() {
    _origin = transform().position();
    _steps = 0;
    _started = true;
    _drawn.Bind(transform(), look.Get());
}

double MovingPlatform::elapsed() const {
    return static_cast<double>(_steps) * engine::Time::fixedDeltaTime();
}

void MovingPlatform::FixedUpdate() {
    // Until Start has recorded the origin, a step would move the platform relative to (0, 0, 0).
    if (!_started)
        return;
    ++_steps;
    const float fraction = CourseGeometry::ShuttleFraction(elapsed(), moveTime, waitTime);
    transform().SetPosition(_origin + to * fraction);
    _drawn.Stepped(transform());
}

void MovingPlatform::LateUpdate() {
    _drawn.Draw();
}

}  // namespace game
