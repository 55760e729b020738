#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Haptics.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class World;

// The world's sound and vibration outlets. Audio sources play through its
// backend; the frame moves both backends on once per frame with the real
// frame time (sound keeps its pace when the game's time scale changes).
// Until the application installs real ones, both are silent.
class AudioSystem : public FrameSystem {
public:
    explicit AudioSystem(World& world);
    int Order() const override { return SystemOrder::Audio; }

    // Takes ownership; null restores the silent default. Install before any
    // source plays: voices started on the old backend are not carried over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *_backend; }
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    Haptics& haptics() { return *_haptics; }

    void AfterUpdate() override;

private:
    World& _world;
    std::unique_ptr<AudioBackend> _backend;
    std::unique_ptr<Haptics> _haptics;
};

}  // namespace engine
