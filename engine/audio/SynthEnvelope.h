#pragma once

namespace engine {

// An attack-decay-sustain-release amplitude envelope, times in seconds. A
// note is held for some time, then released: attack rises linearly from 0 to
// 1, decay falls to the sustain level, and release falls to 0 from wherever
// the note was when it was let go. curve > 1 bends decay and release into a
// quicker, percussive drop; 1 keeps them straight.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float curve = 1;

    // Amplitude in [0, 1] at time t of a note held for hold seconds.
    float At(float t, float hold) const;
    // How long a note held for hold seconds sounds in all.
    float Length(float hold) const;

    // A struck sound that dies away by itself within about decay seconds.
    static SynthEnvelope Percussive(float attack, float decay, float curve = 2);
};

}  // namespace engine
