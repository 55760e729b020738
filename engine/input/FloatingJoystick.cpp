#include "engine/input/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FloatingJoystick::Press(Vec2 point) {
    _active = true;
    _origin = point;
    _finger = point;
    _knobOffset = {0, 0};
}

void FloatingJoystick::PressAround(Vec2 centre, Vec2 point) {
    Press(centre);
    Drag(point);
}

void FloatingJoystick::Drag(Vec2 point) {
    if (!_active)
        return;
    _finger = point;
    Vec2 offset = point - _origin;
    const float length = glm::length(offset);
    const float radius = std::max(_settings.radius, 0.0f);
    if (length > radius)
        offset = length > 0 ? offset * (radius / length) : Vec2{0, 0};
    _knobOffset = offset;
}

void FloatingJoystick::Release() {
    _active = false;
    _knobOffset = {0, 0};
}

Vec2 FloatingJoystick::axes() const {
    if (!_active || _settings.radius <= 0)
        return {0, 0};
    Vec2 deflection = _knobOffset / _settings.radius;
    const float length = glm::length(deflection);
    if (length < _settings.deadZone)
        return {0, 0};
    if (length > 1)
        deflection /= length;  // rounding at the rim
    // The canvas grows downwards; the stick's "up" is forward in the world.
    return {deflection.x, -deflection.y};
}

void FloatingJoystick::SetSettings(const FloatingJoystickSettings& settings) {
    _settings = settings;
    // Re-clamp a drag in progress to the new radius.
    if (_active)
        Drag(_finger);
}

}  // namespace engine
