#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "game/challenge/SteppedLook.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

// A platform that shuttles: from where it starts to there + `to` in
// `moveTime` seconds at an even pace, rests `waitTime`, comes back as it
// went, rests again, forever. It sits on the moving parent of a platform
// collider, so a player riding the collider (a child of this object while
// on top) travels with it. It moves in physics steps, counted from its
// start, so it keeps step with the bodies on it at any frame rate.
class MovingPlatform : public GameBehaviour {
public:
    engine::Vec3 to{0, 0, 0};
    float moveTime = 2;
    float waitTime = 1;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Seconds of motion so far (whole physics steps since its start).
    double elapsed() const;
    // Where it starts (world), recorded when it starts.
    engine::Vec3 origin() const { return _origin; }

    // What the platform looks like (its meshes), drawn between the steps;
    // none: nothing is smoothed.
    engine::Ref<engine::Transform> look;

private:
    SteppedLook _drawn;
    engine::Vec3 _origin{0, 0, 0};
    long long _steps = 0;
    bool _started = false;
};

}  // namespace game
