#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEnvelope.h"

namespace engine {

class Random;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// A point of a pitch contour: the tone has this frequency (Hz) at this time
// (seconds from its start).
struct PitchPoint {
    float time = 0;
    float frequency = 440;
};

// One synthesised tone: a waveform following a pitch contour under an
// envelope. Between contour points the pitch moves geometrically (evenly in
// musical steps); before the first and after the last it holds.
struct SynthTone {
    Waveform waveform = Waveform::Sine;
    std::vector<PitchPoint> pitch{{0, 440}};
    float hold = 0.2f;  // seconds before the envelope's release
    SynthEnvelope envelope;
    float amplitude = 0.5f;
    float vibratoRate = 0;    // Hz
    float vibratoDepth = 0;   // semitones either way
    float pulseWidth = 0.5f;  // Square only: the high part of a cycle

    // A tone of fixed pitch.
    static SynthTone Note(Waveform waveform, float frequency, float hold, SynthEnvelope envelope,
                          float amplitude = 0.5f);

    // The frequency at time t, without vibrato.
    float FrequencyAt(float t) const;
    // Renders the whole tone (hold plus release). Noise draws from noise, so
    // the same source state gives the same sound.
    SynthBuffer Render(Random& noise, int frequency = AudioClip::kDefaultFrequency) const;
};

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

}  // namespace engine
