#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

// What makes the arena's hits felt, all of it on the picture only: the
// camera shakes on hits, knock-outs, blasts and drops; a big hit freezes the
// picture for a few frames (the game goes on underneath); the level's last
// knock-out plays at a third of the speed for about a second of real time
// while the camera closes in. The slow motion is the one piece that touches
// the game's clock: the same things happen, only later in real time. All of
// it is off under the "reduce motion" setting. Lives on the main camera's
// object; the static calls do nothing without one.
class CameraJuice : public GameBehaviour {
public:
    static inline engine::Ref<CameraJuice> Instance;
    engine::Ref<engine::Camera> camera;

    static constexpr float kSlowMotionScale = 1.0f / 3.0f;
    static constexpr float kSlowMotionSeconds = 1;  // real time
    static constexpr float kCloseIn = 2.5f;         // world units the picture moves forward at the slowest

    // Adds trauma in 0..1: the shake grows with its square and fades in
    // about half a second.
    static void Shake(float trauma);
    // Freezes the picture for that many frames.
    static void HitStop(int frames);
    // The slow motion of the level's last knock-out; a second call while it
    // runs does nothing.
    static void SlowMotion();
    // Closes the picture in as the slow motion does, without slowing
    // anything: a viewer watching a knock-out again. Drawing only; the
    // replayed game goes on as it went.
    static void HoldCloseIn(bool held);
    // The player asked for a calm picture.
    static bool ReduceMotion();

    float trauma() const { return _trauma; }
    bool slowing() const { return _slowing; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine SlowDown();

    float _trauma = 0;
    float _clock = 0;    // real seconds, drives the shake's wobble
    float _closeIn = 0;  // 0..1 of kCloseIn
    bool _slowing = false;
    bool _closeInHeld = false;
};

}  // namespace game
