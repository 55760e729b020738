#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // about 23 ms of latency
constexpr int kMixChannels = 32;  // effects and music together

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() +
                             ")");
        return;
    }
    _subsystemStarted = true;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device, playing silently (") + Mix_GetError() +
                             ")");
        return;
    }
    int channels = 0;
    Mix_QuerySpec(&_deviceFrequency, &_deviceFormat, &channels);
    _deviceChannels = channels;
    _channelOwners.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixChannels)), 0);
    _open = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_open) {
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : _chunks)
            Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
    }
    if (_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const engine::AudioClipPtr& clip) {
    if (auto found = _chunks.find(clip->id()); found != _chunks.end())
        return found->second.chunk;

    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                          _deviceFormat, static_cast<Uint8>(_deviceChannels), _deviceFrequency) < 0) {
        engine::Log::Warning("Audio: cannot convert clip \"" + clip->name() + "\" (" + SDL_GetError() + ")");
        return nullptr;
    }
    Chunk entry;
    entry.clip = clip;
    const std::size_t bytes = clip->samples().size() * sizeof(float);
    entry.data.resize(bytes * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    if (bytes > 0)
        std::memcpy(entry.data.data(), clip->samples().data(), bytes);
    convert.buf = entry.data.data();
    convert.len = static_cast<int>(bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        engine::Log::Warning("Audio: cannot convert clip \"" + clip->name() + "\" (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : bytes;
    entry.data.resize(converted);
    entry.chunk = Mix_QuickLoad_RAW(entry.data.data(), static_cast<Uint32>(entry.data.size()));
    if (!entry.chunk) {
        engine::Log::Warning("Audio: cannot load clip \"" + clip->name() + "\" (" + Mix_GetError() + ")");
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    _chunks.emplace(clip->id(), std::move(entry));
    return chunk;
}

engine::VoiceId SdlAudioBackend::Play(const engine::AudioClipPtr& clip, float volume, bool loop) {
    if (!_open)
        return _silent.Play(clip, volume, loop);
    if (!clip || clip->frameCount() == 0)
        return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return 0;
    // The volume goes on the channel before the sound does: set afterwards,
    // the mixer could play a few milliseconds at the last voice's volume.
    int channel = 0;
    while (channel < static_cast<int>(_channelOwners.size()) && Mix_Playing(channel))
        ++channel;
    if (channel == static_cast<int>(_channelOwners.size())) {
        if (!_warnedNoChannel)
            engine::Log::Warning("Audio: every mixer channel is busy; a sound was dropped");
        _warnedNoChannel = true;
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        engine::Log::Warning(std::string("Audio: cannot play clip \"") + clip->name() + "\" (" +
                             Mix_GetError() + ")");
        return 0;
    }
    const engine::VoiceId voice = _nextVoice++;
    _voiceChannels.erase(_channelOwners[channel]);
    _channelOwners[channel] = voice;
    _voiceChannels[voice] = channel;
    return voice;
}

int SdlAudioBackend::ChannelOf(engine::VoiceId voice) const {
    auto found = _voiceChannels.find(voice);
    if (found == _voiceChannels.end())
        return -1;
    return _channelOwners[found->second] == voice ? found->second : -1;
}

void SdlAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (!_open)
        return _silent.SetVolume(voice, volume);
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::Pause(engine::VoiceId voice) {
    if (!_open)
        return _silent.Pause(voice);
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::Resume(engine::VoiceId voice) {
    if (!_open)
        return _silent.Resume(voice);
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::Stop(engine::VoiceId voice) {
    if (!_open)
        return _silent.Stop(voice);
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelOwners[channel] = 0;
    }
    _voiceChannels.erase(voice);
}

bool SdlAudioBackend::IsActive(engine::VoiceId voice) const {
    if (!_open)
        return _silent.IsActive(voice);
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::Update(float realDeltaTime) {
    if (!_open)
        return _silent.Update(realDeltaTime);
    // Forget voices that have ended, so the table stays as small as the mixer.
    for (auto it = _voiceChannels.begin(); it != _voiceChannels.end();) {
        const int channel = it->second;
        const bool ended = _channelOwners[channel] != it->first || Mix_Playing(channel) == 0;
        if (ended && _channelOwners[channel] == it->first)
            _channelOwners[channel] = 0;
        it = ended ? _voiceChannels.erase(it) : std::next(it);
    }
}

}  // namespace platform
