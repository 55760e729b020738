#pragma once

#include "game/core/GameBehaviour.h"

namespace game {

// A local axis.
enum class RotateAxis : int { X = 0, Y = 1, Z = 2 };

// Spins its object about one local axis at a constant speed, keeping the
// other two local angles.
class AutoRotate : public GameBehaviour {
public:
    RotateAxis axis = RotateAxis::Z;
    float speed = 0;  // degrees per second

    void Update() override;

private:
    float _newValue = 0;  // the angle reached so far, degrees
};

}  // namespace game
