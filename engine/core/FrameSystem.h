#pragma once

namespace engine {

class World;

// An engine subsystem that the world drives at fixed points of the frame
// (tweens, physics, animation, cameras, rendering). Systems run in ascending
// Order() within each hook. See docs/frame-order.md.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual int Order() const { return 0; }

    // Step 3, once per fixed pass, after every FixedUpdate.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // Step 6, after Update, routines and delayed calls.
    virtual void AfterUpdate() {}
    // Step 7, after every LateUpdate.
    virtual void AfterLateUpdate() {}
    // Step 8.
    virtual void Render() {}
    // Before a scene's objects are destroyed by a scene load.
    virtual void OnSceneUnload() {}
};

// Order values of the engine's own systems.
namespace SystemOrder {
inline constexpr int Tweens = 100;
inline constexpr int Physics = 200;
inline constexpr int Animation = 300;
inline constexpr int Cameras = 400;
inline constexpr int Interface = 500;
inline constexpr int Audio = 600;
inline constexpr int Rendering = 1000;
}  // namespace SystemOrder

}  // namespace engine
