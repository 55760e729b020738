/*
 * Builds the background loop from note tables and synthesised drums. Synthesise creates an
 * Arrangement, lets each part add its sounds to one shared mix, and turns the finished mix into a
 * clip. Parts think in beats from the start of the loop; Place converts these to seconds and wraps
 * what runs past the end. The chord table drives both bass and stabs, while the tune is written
 * out separately to fit it. All renders share one generator with a fixed seed, so the order of the
 * parts is part of the result, and Finish has to come last.
 */
#include "game/audio/BackgroundMusic.h"

#include <array>
#include <vector>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthTone.h"
#include "engine/core/Random.h"

namespace game {

namespace {

using engine::SynthBuffer;
using engine::SynthEnvelope;
using engine::SynthFilter;
using engine::SynthTone;
using engine::Waveform;

// At 120 beats a minute a beat lasts 0.5 seconds.
constexpr float kBeat = 60 / BackgroundMusic::kBeatsPerMinute;

// A note of a part: when (in beats from the loop's start), how long (beats), which MIDI note.
struct Note {
    float beat;
    float length;
    float midi;
};

// MIDI numbers of the notes used.
enum : int { G3 = 55, A3 = 57, B3 = 59, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71 };
enum : int { C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84 };

// One chord per bar: I V vi IV, I V IV V (the last V leads back into the top).
struct Chord {
    int root;  // bass note
    std::array<int, 3> voicing;
};
// The voicings are inverted so that they all lie between B3 and A4 and move by small steps from
// bar to bar; the root is kept apart for the bass. Lead notes are not derived from this table, so
// a changed chord needs its bar of Melody checked too.
constexpr std::array<Chord, BackgroundMusic::kBars> kChords{{
    {36, {C4, E4, G4}},  // C
    {43, {B3, D4, G4}},  // G
    {45, {C4, E4, A4}},  // Am
    {41, {C4, F4, A4}},  // F
    {36, {C4, E4, G4}},  // C
    {43, {B3, D4, G4}},  // G
    {41, {C4, F4, A4}},  // F
    {43, {B3, D4, G4}},  // G
}};

// The tune, bar by bar (beats within the bar).
std::vector<Note> Melody() {
    // Needs one row for each of the kBars bars, with beats counted from the start of its own bar.
    const std::vector<std::vector<Note>> bars = {
        {{0, 0.5f, E5},
         {0.5f, 0.5f, G5},
         {1, 0.5f, G5},
         {1.5f, 0.5f, E5},
         {2, 0.5f, C5},
         {2.5f, 0.5f, D5},
         {3, 1, E5}},
        {{0, 0.5f, D5},
         {0.5f, 0.5f, B4},
         {1, 0.5f, D5},
         {1.5f, 0.5f, G5},
         {2, 0.5f, F5},
         {2.5f, 0.5f, E5},
         {3, 1, D5}},
        {{0, 0.5f, C5},
         {0.5f, 0.5f, E5},
         {1, 0.5f, A5},
         {1.5f, 0.5f, G5},
         {2, 1, E5},
         {3, 0.5f, C5},
         {3.5f, 0.5f, D5}},
        {{0, 1, C5}, {1, 0.5f, A4}, {1.5f, 0.5f, C5}, {2, 1.5f, F5}, {3.5f, 0.5f, E5}},
        {{0, 0.5f, E5},
         {0.5f, 0.5f, G5},
         {1, 0.5f, C6},
         {1.5f, 0.5f, B5},
         {2, 0.5f, G5},
         {2.5f, 0.5f, E5},
         {3, 1, G5}},
        {{0, 0.5f, D5},
         {0.5f, 0.5f, G5},
         {1, 0.5f, B5},
         {1.5f, 0.5f, A5},
         {2, 1, G5},
         {3, 0.5f, F5},
         {3.5f, 0.5f, D5}},
        {{0, 0.5f, C5},
         {0.5f, 0.5f, F5},
         {1, 0.5f, A5},
         {1.5f, 0.5f, G5},
         {2, 0.5f, F5},
         {2.5f, 0.5f, E5},
         {3, 0.5f, D5},
         {3.5f, 0.5f, C5}},
        {{0, 1, D5}, {1, 0.5f, G4}, {1.5f, 0.5f, B4}, {2, 1.5f, D5}},
    };
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        for (Note note : bars[bar]) {
            // Changes a copy, turning a beat within the bar into one within the loop: beat 1 of
            // the third bar becomes 2 * 4 + 1 = 9.
            note.beat += static_cast<float>(bar * BackgroundMusic::kBeatsPerBar);
            notes.push_back(note);
        }
    }
    return notes;
}

// Root, root, octave, root, fifth, octave on the eighths of every bar.
std::vector<Note> Bass() {
    std::vector<Note> notes;
    for (int bar = 0; bar < BackgroundMusic::kBars; ++bar) {
        const float start = static_cast<float>(bar * BackgroundMusic::kBeatsPerBar);
        const float root = static_cast<float>(kChords[bar].root);
        // For the C bar with root 36 this gives 36, 36, 48, 36, 43, 48. Each note is a little
        // shorter than an eighth, which keeps neighbours apart.
        const Note pattern[] = {{0, 0.45f, root}, {1, 0.45f, root},     {1.5f, 0.45f, root + 12},
                                {2, 0.45f, root}, {3, 0.45f, root + 7}, {3.5f, 0.45f, root + 12}};
        for (Note note : pattern) {
            note.beat += start;
            notes.push_back(note);
        }
    }
    return notes;
}

// Takes the buffer by value and returns it, so a freshly rendered sound can be filtered inside a
// larger expression.
SynthBuffer Filtered(SynthBuffer buffer, SynthFilter filter) {
    filter.Apply(buffer);
    return buffer;
}

// Holds the mix, whose length is fixed at one loop, and the generator handed to every render. A
// noise sound added or moved changes the noise that later ones draw.
class Arrangement {
public:
    Arrangement() : _mix(BackgroundMusic::LoopSeconds()) {}

    void Lead() {
        for (const Note& note : Melody()) {
            // The tone is held for 85 percent of the written length, 0.2125 seconds for an eighth,
            // so that a repeated pitch such as the two G5 in the first bar is heard as two notes.
            SynthTone tone = SynthTone::Note(
                Waveform::Square, engine::NoteFrequency(note.midi), note.length * kBeat * 0.85f,
                {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f}, 0.22f);
            tone.pulseWidth = 0.3f;
            tone.vibratoRate = 5;
            tone.vibratoDepth = 0.12f;
            Place(Filtered(tone.Render(_noise), SynthFilter::LowPass(4000)), note.beat);
            // A soft octave below gives the tune body.
            SynthTone body = SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(note.midi - 12),
                                             note.length * kBeat * 0.85f, tone.envelope, 0.12f);
            Place(body.Render(_noise), note.beat);
        }
    }

    void BassLine() {
        for (const Note& note : Bass()) {
            SynthBuffer pluck =
                SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(note.midi), note.length * kBeat,
                                {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f}, 0.35f)
                    .Render(_noise);
            SynthTone edge =
                SynthTone::Note(Waveform::Square, engine::NoteFrequency(note.midi), note.length * kBeat,
                                {.attack = 0.005f, .decay = 0.1f, .sustain = 0.3f, .release = 0.05f}, 0.12f);
            // The low-passed square adds some edge to the round triangle. Both start at offset 0
            // and are placed as one sound.
            pluck.Mix(Filtered(edge.Render(_noise), SynthFilter::LowPass(700)), 0);
            Place(pluck, note.beat);
        }
    }

    // Short chord stabs on the off-beats.
    void Chords() {
        for (int bar = 0; bar < BackgroundMusic::kBars; ++bar) {
            for (float offBeat : {0.5f, 1.5f, 2.5f, 3.5f}) {
                // The three voices are summed first and filtered once as a chord, then placed half
                // a beat after each beat.
                SynthBuffer stab;
                for (int midi : kChords[bar].voicing) {
                    stab.Mix(SynthTone::Note(
                                 Waveform::Saw, engine::NoteFrequency(static_cast<float>(midi)), 0.12f,
                                 {.attack = 0.005f, .decay = 0.12f, .sustain = 0.2f, .release = 0.06f}, 0.08f)
                                 .Render(_noise),
                             0);
                }
                Place(Filtered(std::move(stab), SynthFilter::LowPass(2200)),
                      static_cast<float>(bar * BackgroundMusic::kBeatsPerBar) + offBeat);
            }
        }
    }

    void Drums() {
        const int beats = BackgroundMusic::kBars * BackgroundMusic::kBeatsPerBar;
        for (int beat = 0; beat < beats; ++beat) {
            const int inBar = beat % BackgroundMusic::kBeatsPerBar;
            // With 32 beats the last bar starts at beat 28, so only the snare on beat 31 is left
            // out; the roll below takes its place.
            const bool lastBar = beat >= beats - BackgroundMusic::kBeatsPerBar;
            if (inBar == 0 || inBar == 2)
                Place(Kick(), static_cast<float>(beat));
            if (inBar == 1 || (inBar == 3 && !lastBar))
                Place(Snare(0.35f), static_cast<float>(beat));
            for (float eighth : {0.0f, 0.5f})
                Place(Hat(eighth > 0 ? 0.16f : 0.1f), static_cast<float>(beat) + eighth);
        }
        // A little roll into the top of the loop.
        for (float step : {0.0f, 0.25f, 0.5f, 0.75f})
            Place(Snare(0.2f + step * 0.2f), static_cast<float>(beats - 1) + step);
    }

    SynthBuffer Finish() {
        // Normalising comes first so that the saturation meets the same peak however loud the
        // parts add up to. Both act on the whole mix, so anything placed afterwards would miss
        // them.
        _mix.Normalize(0.85f);
        _mix.Saturate(1.2f);
        return _mix;
    }

private:
    SynthBuffer Kick() {
        // The pitch drops from 150 to 45 Hz within the first 0.1 seconds, which gives the thump;
        // the rest of the sound stays low.
        return SynthTone{.waveform = Waveform::Sine,
                         .pitch = {{0, 150}, {0.1f, 45}},
                         .hold = 0.25f,
                         .envelope = SynthEnvelope::Percussive(0.002f, 0.25f),
                         .amplitude = 0.7f}
            .Render(_noise);
    }

    SynthBuffer Snare(float amplitude) {
        // Band-passed noise makes the rattle, and the short 200 Hz sine mixed in below gives the
        // hit its body. Both scale with amplitude, so the roll keeps the same balance.
        SynthBuffer hit = Filtered(
            SynthTone::Note(Waveform::Noise, 0, 0.15f, SynthEnvelope::Percussive(0.001f, 0.15f), amplitude)
                .Render(_noise),
            SynthFilter::BandPass(1800, 0.8f));
        hit.Mix(SynthTone::Note(Waveform::Sine, 200, 0.06f, SynthEnvelope::Percussive(0.001f, 0.06f),
                                amplitude * 0.6f)
                    .Render(_noise),
                0);
        return hit;
    }

    SynthBuffer Hat(float amplitude) {
        return Filtered(
            SynthTone::Note(Waveform::Noise, 0, 0.04f, SynthEnvelope::Percussive(0.001f, 0.04f, 3), amplitude)
                .Render(_noise),
            SynthFilter::HighPass(7000));
    }

    // The last snare of the roll, at beat 31.75, starts at 15.875 seconds; what rings beyond 16
    // seconds is added at the start of the loop.
    void Place(const SynthBuffer& sound, float beat) { _mix.MixWrapped(sound, beat * kBeat); }

    SynthBuffer _mix;
    engine::Random _noise{2024};
};

}  // namespace

engine::AudioClipPtr BackgroundMusic::Synthesise() {
    Arrangement arrangement;
    arrangement.Drums();
    arrangement.BassLine();
    arrangement.Chords();
    arrangement.Lead();
    return arrangement.Finish().ToClip(kTrackName);
}

}  // namespace game
