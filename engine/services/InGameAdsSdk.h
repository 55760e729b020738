#pragma once

namespace engine {

class Component;

// The in-game advertising SDK, which places ad boards inside the 3D scene
// and measures what the camera sees of them, as the game uses it.
class InGameAdsSdk {
public:
    virtual ~InGameAdsSdk() = default;

    // The camera (an engine Camera component) that renders the scene; the
    // SDK keeps it until the next call or until the camera is destroyed.
    virtual void SetCamera(Component* camera) = 0;
    // Starts the SDK. Called at most once per run, and only when ads may run.
    virtual void Init() = 0;
};

}  // namespace engine
