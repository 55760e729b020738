#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Keeps a mix below full scale: the sum is first lowered by a fixed headroom,
// then any peak that would still pass the ceiling is caught by a gain that
// drops at once and recovers over about a fifth of a second. Stereo, one
// gain for both channels so that the image does not move.
class PeakLimiter {
public:
    static constexpr float kHeadroom = 0.6f;  // about -4.4 dB on the sum of the voices
    static constexpr float kCeiling = 0.89f;  // about -1 dBFS: the output never goes above

    // Limits one stereo frame in place.
    void Process(float& left, float& right, int frequency);
    // The limiter's gain now, 0..1 (1: not limiting).
    float gain() const { return _gain; }

private:
    float _gain = 1;
};

// The game's software mixer: sums up to kMaxVoices voices of clips (float or 16-bit)
// into interleaved stereo at any output rate (clips are resampled linearly;
// mono ones go to both sides) and runs the sum through a PeakLimiter. The
// device backend calls Render from its audio thread under its own lock;
// the recording backend renders the frames' worth as they pass.
class AudioMixer {
public:
    static constexpr std::size_t kMaxVoices = 32;

    // 0 when nothing could be started (no clip, an empty clip, every voice busy).
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop);
    void SetVolume(VoiceId voice, float volume);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void Stop(VoiceId voice);
    // From Play until the voice has been rendered to its end or is stopped.
    bool IsActive(VoiceId voice) const;
    std::size_t voiceCount() const { return _voices.size(); }

    // Mixes frames stereo frames (2 * frames floats) at frequency, moving
    // every playing voice on; finished voices are dropped.
    void Render(float* stereo, std::size_t frames, int frequency);
    // The largest sample of the plain sum of the voices since the start:
    // above 1, the mix would have clipped without the limiter.
    float unlimitedPeak() const { return _unlimitedPeak; }

private:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double position = 0;  // in the clip's frames
    };

    template <typename Sample>
    static bool MixVoice(Voice& voice, const std::vector<Sample>& samples, float* stereo, std::size_t frames,
                         double outputRate);

    std::map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
    PeakLimiter _limiter;
    float _unlimitedPeak = 0;
};

}  // namespace engine
