#pragma once

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/core/Component.h"

namespace engine {

// A camera position the camera brain can show: while enabled (and its object
// active) it competes for the screen by priority, the most recently
// activated winning ties. With a follow target its framing transposer moves
// it (and its object) to keep the target framed; with a look-at target it
// turns to face it. Its object's transform is its pose otherwise.
class VirtualCamera : public Component {
public:
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60;  // vertical, degrees
    // Higher wins. A change counts as a new activation (from the next brain update).
    int priority = 10;
    // False until the camera has been updated once since it was enabled: the
    // next update places it without damping.
    bool previousStateIsValid = false;

    FramingTransposer& framingTransposer() { return _body; }
    const FramingTransposer& framingTransposer() const { return _body; }
    const CameraState& state() const { return _state; }
    // Grows with every enable and priority change; ties of priority go to the highest.
    std::uint64_t activationId() const { return _activationId; }
    // Counts as just activated, ahead of every camera of the same priority.
    void MoveToTopOfPrioritySubqueue();
    // Shown now, alone or in a blend.
    bool IsLive() const;

    // One update of the pose (the brain calls it once a frame while enabled).
    void UpdateCameraState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;

    FramingTransposer _body;
    CameraState _state;
    std::uint64_t _activationId = 0;
    int _activationPriority = 10;  // the priority when the id was given
};

}  // namespace engine
