#include "game/core/AutoRotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void AutoRotate::Update() {
    // Kept within one turn so a long-running spin does not lose float precision.
    _newValue = std::fmod(_newValue + engine::Time::deltaTime() * speed, 360.0f);
    engine::Vec3 angles = Transform().localEulerAngles();
    angles[static_cast<int>(axis)] = _newValue;
    Transform().SetLocalEulerAngles(angles);
}

}  // namespace game
