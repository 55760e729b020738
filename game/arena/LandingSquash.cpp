#include "game/arena/LandingSquash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DrawDeform.h"
#include "game/arena/CameraJuice.h"

namespace game {

namespace {

constexpr float kStillSpeed = 0.8f;  // m/s down below which the feet have stopped
constexpr float kTeleport = 3;       // a step moving the root further than this was a placement, not a fall
constexpr float kDamping = 9;        // per second
constexpr float kSpring = 24;        // radians per second: squash, a stretch about 0.13 s later, settled

}  // namespace

void LandingSquash::Rest() {
    _depth = 0;
    _stretch = 1;
    if (deform)
        deform->scale = {1, 1, 1};
}

void LandingSquash::FixedUpdate() {
    if (!body || body->isKinematic() || !body->isActiveAndEnabled()) {
        _sampled = false;
        _fallSpeed = 0;
        return;
    }
    const float height = transform().position().y;
    const float step = engine::Time::fixedDeltaTime();
    if (_sampled && step > 0) {
        const float drop = _lastHeight - height;
        const float speed = drop > kTeleport ? 0 : drop / step;
        if (_fallSpeed >= kMinSpeed && speed < kStillSpeed) {
            _depth = kDeepest * std::clamp((_fallSpeed - kMinSpeed) / (kFullSpeed - kMinSpeed), 0.25f, 1.0f);
            _age = 0;
        }
        _fallSpeed = speed;
    }
    _lastHeight = height;
    _sampled = true;
}

void LandingSquash::LateUpdate() {
    if (!deform)
        return;
    if (_depth <= 0 || CameraJuice::ReduceMotion() || !body || body->isKinematic()) {
        Rest();
        return;
    }
    if (_age >= kSeconds) {
        Rest();
        return;
    }
    // Damped spring from the deepest squash, drawn in the frame of the touch-down; it ends exactly at one by
    // kSeconds.
    const float fade = 1 - _age / kSeconds;
    _stretch = 1 - _depth * fade * engine::Mathf::Exp(-kDamping * _age) * engine::Mathf::Cos(kSpring * _age);
    // The volume stays: what the height loses goes into the width.
    const float width = 1 / std::sqrt(_stretch);
    deform->scale = {width, _stretch, width};
    _age += engine::Time::deltaTime();
}

}  // namespace game
