/*
 * Keeps one sound backend and one vibration backend in place from construction on, so the
 * accessors can dereference them unchecked, and steps both once per frame.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world)
    : _world(world),
      _backend(std::make_unique<SilentAudioBackend>()),
      _haptics(std::make_unique<NoHaptics>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // This assignment destroys the old backend, so a reference taken earlier from backend() must
    // not be kept across it.
    _backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioSystem::SetHaptics(std::unique_ptr<Haptics> haptics) {
    _haptics = haptics ? std::move(haptics) : std::make_unique<NoHaptics>();
}

void AudioSystem::AfterUpdate() {
    const float dt = _world.time().unscaledDeltaTime;
    _backend->Update(dt);
    _haptics->Update(dt);
}

}  // namespace engine
