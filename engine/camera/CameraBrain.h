#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class VirtualCamera;
class World;

enum class CameraBlendStyle {
    Cut,        // no blend
    EaseInOut,  // smoothstep 3t^2 - 2t^3
    Linear,
};

// How a change of live camera is shown.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2;  // seconds; 0 cuts

    // The blend weight at fraction t (0...1) of the time.
    float Weight(float t) const;
};

// Picks the live virtual camera (highest priority, the most recently
// activated on ties), blends to a newly live one with the default blend, and
// puts the result on the output camera's transform and field of view. Runs
// once a frame after every LateUpdate and after the animators. Blends run on
// game time (frozen while the time scale is 0) unless ignoreTimeScale is set.
// A blend in progress becomes the source of the next one; going straight
// back to the camera a blend started from takes only the time spent so far.
class CameraBrain : public FrameSystem {
public:
    explicit CameraBrain(World& world);
    ~CameraBrain() override;

    int Order() const override { return SystemOrder::Cameras; }
    void AfterLateUpdate() override;
    void OnSceneUnload() override;

    // Read when the live camera changes, so setting it and then activating a
    // camera in the same frame blends with the new setting.
    CameraBlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    // The camera that shows the result; without one, the main camera of the
    // moment (Camera::main). Not owned.
    void SetOutputCamera(Camera* camera);
    Camera* outputCamera() const;

    // The live camera (the target of a blend in progress), or null.
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const;
    // Weight of the live camera in the blend in progress (1 when none).
    float BlendWeight() const;
    bool IsLive(const VirtualCamera& camera) const;
    // The pose last put on the output camera.
    const CameraState& CurrentCameraState() const { return _state; }

    // Called by virtual cameras as they are enabled and disabled.
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // Gives the camera a new activation id (it wins priority ties).
    void Activate(VirtualCamera& camera);

private:
    struct Blend;

    VirtualCamera* TopCamera() const;
    void ChangeLiveCamera(VirtualCamera* incoming);

    World& _world;
    std::vector<VirtualCamera*> _cameras;
    std::uint64_t _nextActivation = 1;
    Ref<VirtualCamera> _live;
    std::unique_ptr<Blend> _blend;
    Ref<Camera> _output;
    bool _outputSet = false;
    CameraState _state;
};

}  // namespace engine
