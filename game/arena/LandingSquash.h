#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class DrawDeform;
class Rigidbody;
}  // namespace engine

namespace game {

// A character squashes when it lands from a fall or a hop and springs back
// with a slight stretch, in the picture only: it drives the DrawDeform on
// its root, never a transform, since the rig's bones carry physics bodies.
// It tells a landing from the root's height between physics steps and
// never asks the body (reading its speed would flush the physics world's
// pending changes and could change the match). Nothing while limp (the
// root is carried then) and nothing under the "reduce motion" setting.
class LandingSquash : public GameBehaviour {
public:
    engine::Ref<engine::DrawDeform> deform;
    engine::Ref<engine::Rigidbody> body;  // the root's body; the squash rests while it is kinematic

    static constexpr float kMinSpeed = 3;     // m/s down at touch-down before anything shows
    static constexpr float kFullSpeed = 12;   // m/s down for the deepest squash
    static constexpr float kDeepest = 0.22f;  // share of the height lost at the deepest
    static constexpr float kSeconds = 0.4f;   // game time until the shape is back

    // The height scale drawn now (1: as built; below: squashed).
    float stretch() const { return _stretch; }

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Rest();

    float _lastHeight = 0;
    float _fallSpeed = 0;  // m/s down over the last step
    bool _sampled = false;
    float _depth = 0;  // of the squash playing, 0 when none
    float _age = 0;    // game seconds since the touch-down
    float _stretch = 1;
};

}  // namespace game
