#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "game/challenge/SteppedLook.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

// A platform that turns to and fro: `rotateRoot` turns from its starting
// angles to those plus `to` (Euler degrees, each the shorter way) in
// `rotateTime` seconds at an even pace, rests `waitTime`, turns back, rests
// again, forever, in physics steps like MovingPlatform. The platform
// collider is a child of rotateRoot, so a rider turns with it.
class RotatePlatform : public GameBehaviour {
public:
    engine::Ref<engine::Transform> rotateRoot;
    engine::Vec3 to{0, 0, 0};
    float rotateTime = 2;
    float waitTime = 1;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Seconds of motion so far (whole physics steps since its start).
    double elapsed() const;

    // What the platform looks like (its meshes), drawn between the steps;
    // none: nothing is smoothed.
    engine::Ref<engine::Transform> look;

private:
    SteppedLook _drawn;
    engine::Vec3 _from{0, 0, 0};
    engine::Vec3 _turn{0, 0, 0};  // to, each axis taken the shorter way
    long long _steps = 0;
    bool _started = false;
};

}  // namespace game
