/*
 * Renders a tone sample by sample: FrequencyAt gives the pitch, vibrato bends it, and the result
 * becomes a phase step for Oscillate, whose value is scaled by amplitude and envelope. Phase is
 * accumulated rather than computed from time, so a moving pitch does not break the wave.
 */
#include "engine/audio/SynthTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited step correction (polyBLEP), so square and saw waves do not
// alias into a harsh buzz at high pitches. phase and step are in cycles.
double PolyBlep(double phase, double step) {
    // Just after the wrap the correction runs from -1 to 0 within one step; just before it, from 0
    // up to 1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(Waveform waveform, double phase, double step, float pulseWidth, Random& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
            return 1 - 4 * std::abs(phase - 0.5);
        case Waveform::Saw:
            // The raw wave drops from 1 to -1 at the wrap; the correction pulls both sides to 0
            // there.
            return 2 * phase - 1 - PolyBlep(phase, step);
        case Waveform::Square: {
            const double width = std::clamp(static_cast<double>(pulseWidth), 0.05, 0.95);
            double value = phase < width ? 1 : -1;
            value += PolyBlep(phase, step);
            // Shifting the phase puts the falling edge at 0, where PolyBlep expects a jump; it is
            // subtracted because this edge goes down.
            value -= PolyBlep(std::fmod(phase + 1 - width, 1.0), step);
            return value;
        }
        case Waveform::Noise:
            return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

}  // namespace

SynthTone SynthTone::Note(Waveform waveform, float frequency, float hold, SynthEnvelope envelope,
                          float amplitude) {
    SynthTone tone;
    tone.waveform = waveform;
    tone.pitch = {{0, frequency}};
    tone.hold = hold;
    tone.envelope = envelope;
    tone.amplitude = amplitude;
    return tone;
}

float SynthTone::FrequencyAt(float t) const {
    if (pitch.empty())
        return 0;
    if (t <= pitch.front().time)
        return pitch.front().frequency;
    for (std::size_t index = 1; index < pitch.size(); ++index) {
        const PitchPoint& from = pitch[index - 1];
        const PitchPoint& to = pitch[index];
        // The first point later than t closes the segment, so points must be in time order. Of two
        // points at the same time, the later one wins from that time on.
        if (t >= to.time)
            continue;
        const float span = to.time - from.time;
        const float progress = span > 0 ? (t - from.time) / span : 1;
        // A ratio needs two positive frequencies, so a glide from or to 0 Hz is linear.
        if (from.frequency <= 0 || to.frequency <= 0)
            return from.frequency + (to.frequency - from.frequency) * progress;
        // Halfway from 220 to 880 Hz this gives 440, not 550.
        return from.frequency * std::pow(to.frequency / from.frequency, progress);
    }
    return pitch.back().frequency;
}

SynthBuffer SynthTone::Render(Random& noise, int frequency) const {
    SynthBuffer buffer(envelope.Length(hold), frequency);
    std::vector<float>& samples = buffer.samples();
    // Read back from the buffer, which replaces a frequency that is not positive with the default.
    const double rate = buffer.frequency();
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float t = static_cast<float>(index / rate);
        double hz = FrequencyAt(t);
        if (vibratoDepth != 0 && vibratoRate > 0) {
            // Twelve semitones double the frequency, so a depth of 12 swings between half and
            // twice the pitch.
            hz *= std::pow(2.0, vibratoDepth * std::sin(kTwoPi * vibratoRate * t) / 12.0);
        }
        const double step = std::clamp(hz / rate, 0.0, 0.5);
        samples[index] =
            static_cast<float>(Oscillate(waveform, phase, std::max(step, 1e-9), pulseWidth, noise)) *
            amplitude * envelope.At(t, hold);
        phase += step;
        // Keeps phase in [0, 1), the range Oscillate and PolyBlep work in.
        phase -= std::floor(phase);
    }
    return buffer;
}

float NoteFrequency(float midiNote) {
    // Note 81 is 12 above 69 and gives 880 Hz; fractions fall between semitones.
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

}  // namespace engine
