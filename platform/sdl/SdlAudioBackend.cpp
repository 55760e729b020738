#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // about 23 ms of latency

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() +
                             ")");
        return;
    }
    // Kept apart from _open so that the destructor gives the subsystem back even when opening the
    // device fails below.
    _subsystemStarted = true;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device, playing silently (") + Mix_GetError() +
                             ")");
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than asked for, so Fill works from the
    // queried values.
    Mix_QuerySpec(&_deviceFrequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        engine::Log::Warning("Audio: the device wants another sample format, playing silently");
        Mix_CloseAudio();
        return;
    }
    _deviceChannels = std::max(channels, 1);
    _open = true;
    // Hooked last: from here on the audio thread may call Fill, which reads the channel count
    // before it takes the lock.
    Mix_HookMusic(&SdlAudioBackend::Fill, this);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_open) {
        // Unhooked before the members go, since Fill reaches the mixer, the buffer and the lock
        // through a raw pointer.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    const int channels = backend._deviceChannels;
    // A frame is one sample for each channel: 4096 bytes on a stereo device are 4096 / 2 / 2 =
    // 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / sizeof(Sint16) / static_cast<std::size_t>(channels);
    auto* out = reinterpret_cast<Sint16*>(stream);
    std::lock_guard<std::mutex> hold(backend._lock);
    backend._scratch.resize(frames * 2);
    backend._mixer.Render(backend._scratch.data(), frames, backend._deviceFrequency);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // Left and right; any further speakers stay silent.
            const float value =
                channel < 2 ? backend._scratch[frame * 2 + static_cast<std::size_t>(channel)] : 0;
            // Clamped before scaling, as a value beyond full scale would not fit a Sint16: 1.0
            // gives 32767, -1.0 gives -32767.
            out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
                static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

engine::VoiceId SdlAudioBackend::Play(const engine::AudioClipPtr& clip, float volume, bool loop) {
    if (!_open)
        return _silent.Play(clip, volume, loop);
    // A missing or empty clip gets 0, the same answer as when the mixer has no voice free.
    if (!clip || clip->frameCount() == 0)
        return 0;
    std::lock_guard<std::mutex> hold(_lock);
    const engine::VoiceId voice = _mixer.Play(clip, volume, loop);
    if (voice == 0 && !_warnedFull) {
        engine::Log::Warning("Audio: every mixer voice is busy; a sound was dropped");
        _warnedFull = true;
    }
    return voice;
}

void SdlAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (!_open)
        return _silent.SetVolume(voice, volume);
    std::lock_guard<std::mutex> hold(_lock);
    _mixer.SetVolume(voice, volume);
}

void SdlAudioBackend::Pause(engine::VoiceId voice) {
    if (!_open)
        return _silent.Pause(voice);
    std::lock_guard<std::mutex> hold(_lock);
    _mixer.Pause(voice);
}

void SdlAudioBackend::Resume(engine::VoiceId voice) {
    if (!_open)
        return _silent.Resume(voice);
    std::lock_guard<std::mutex> hold(_lock);
    _mixer.Resume(voice);
}

void SdlAudioBackend::Stop(engine::VoiceId voice) {
    if (!_open)
        return _silent.Stop(voice);
    std::lock_guard<std::mutex> hold(_lock);
    _mixer.Stop(voice);
}

bool SdlAudioBackend::IsActive(engine::VoiceId voice) const {
    if (!_open)
        return _silent.IsActive(voice);
    std::lock_guard<std::mutex> hold(_lock);
    return _mixer.IsActive(voice);
}

void SdlAudioBackend::Update(float realDeltaTime) {
    if (!_open)
        _silent.Update(realDeltaTime);
}

}  // namespace platform
