/*
 * Composes a looping track from a MusicStyle: its seed, tonic, tempo, chords and lead waveform.
 * Compose builds an Arrangement, whose Write draws one verse and one chorus phrase and then
 * alternates them section by section over bass, stabs and drums, with a pad in the choruses.
 * Phrases are held as scale degrees until DegreeNote turns them into MIDI notes. The tune and the
 * noise use separate generators, both seeded from the style, so the same style gives the same
 * notes. Bars decides the length for the mix and for the sections written into it.
 */
#include "game/audio/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthFilter.h"
#include "engine/core/Random.h"

namespace game {

namespace {

using engine::SynthBuffer;
using engine::SynthEnvelope;
using engine::SynthFilter;
using engine::SynthTone;
using engine::Waveform;

// Buffers, renders, filters and the final clip all have to agree on this rate, so pass it to any
// sound added here.
constexpr int kRate = MusicComposer::kFrequency;
// Semitones above the tonic for the degrees 0 to 6.
constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};

// A note: when (beats from the loop's start), how long (beats), which MIDI note.
struct Note {
    float beat;
    float length;
    float midi;
};

// Onsets and lengths within a bar, in beats: the lead's rhythms.
struct Step {
    float beat;
    float length;
};
// Every rhythm has onsets on beats 0 and 2, where Phrase puts its chord tones. The seed picks rows
// by index, so adding, removing or reordering rows changes the tunes of existing styles.
const std::vector<std::vector<Step>> kRhythms = {
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
    {{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}},
    {{0, 1.5f}, {1.5f, 0.5f}, {2, 2}},
    {{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {1.5f, 0.5f}, {2, 1}, {3, 1}},
    {{0, 1}, {1, 0.5f}, {1.5f, 0.5f}, {2, 1.5f}},
};
const std::vector<Step> kCadence = {{0, 1}, {1, 1}, {2, 2}};

// The MIDI note of a scale degree (0 = the tonic; 7 = an octave up; negative below).
float DegreeNote(int tonic, int degree) {
    // Rounds down for negative degrees as well, since plain division would leave a negative index
    // into the scale. Degree -1 gives octave -1 and step 6, so -12 + 11, one semitone below the
    // tonic; degree 9 gives octave 1 and step 2, so 16 above it.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int inScale = degree - octave * 7;
    return static_cast<float>(tonic + octave * 12 + kMajorScale[static_cast<std::size_t>(inScale)]);
}

// The chord of a bar: its root's degree and the two notes above.
std::array<int, 3> Triad(int root) {
    return {root, root + 2, root + 4};
}

// The chord degrees of a section's eight bars: its four, twice.
int ChordOf(const std::array<int, 4>& chords, int barInSection) {
    return chords[static_cast<std::size_t>(barInSection % 4)];
}

// Eight bars of lead for a section's chords, in degrees around low..low+9:
// chord tones on the strong beats, steps between, the first two bars'
// rhythm again in bars five and six, the last bar home on its chord's root.
std::vector<Note> Phrase(const std::array<int, 4>& chords, int tonic, int low, engine::Random& random) {
    std::vector<const std::vector<Step>*> rhythms(MusicComposer::kBarsPerSection);
    // Draws for the first seven bars, including the fifth and sixth, which are overwritten below.
    // Those two draws still advance the generator, so skipping them would change every note that
    // follows.
    for (int bar = 0; bar < MusicComposer::kBarsPerSection - 1; ++bar)
        rhythms[static_cast<std::size_t>(bar)] =
            &kRhythms[static_cast<std::size_t>(random.Range(0, static_cast<int>(kRhythms.size())))];
    rhythms[4] = rhythms[0];
    rhythms[5] = rhythms[1];
    rhythms[7] = &kCadence;
    const int high = low + 9;
    // Starts near the middle of the range: for a low of 7 the range is 7 to 16 and the tune sets
    // out from 11.
    int degree = low + 4;
    std::vector<Note> notes;
    for (int bar = 0; bar < MusicComposer::kBarsPerSection; ++bar) {
        const std::array<int, 3> triad = Triad(ChordOf(chords, bar));
        const std::vector<Step>& steps = *rhythms[static_cast<std::size_t>(bar)];
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const Step& step = steps[index];
            const bool last = bar == MusicComposer::kBarsPerSection - 1 && index + 1 == steps.size();
            if (last || step.beat == 0 || step.beat == 2) {
                // The chord tone (in any octave) nearest to where the tune is, ties broken at random.
                std::vector<int> near;
                for (int candidate = low; candidate <= high; ++candidate) {
                    // Steps above the chord's root, folded into 0 to 6; adding 7 keeps the
                    // remainder positive for a candidate below the root.
                    const int inChord = ((candidate - triad[0]) % 7 + 7) % 7;
                    const bool tone = last ? inChord == 0 : (inChord == 0 || inChord == 2 || inChord == 4);
                    // Any chord tone within three degrees is eligible with an equal chance. From
                    // degree 11 over a chord on 0 the choices are 9, 11 and 14.
                    if (tone && std::abs(candidate - degree) <= 3)
                        near.push_back(candidate);
                }
                // Chord tones lie at most three degrees apart, so an ordinary strong beat finds
                // one. The closing note accepts only the root, which may fall outside the range;
                // the tune then stays where it is.
                if (!near.empty())
                    degree = near[static_cast<std::size_t>(random.Range(0, static_cast<int>(near.size())))];
            } else {
                // One degree either way is twice as likely as two. There is no zero, so a weak
                // beat repeats the previous note only when the clamp stops it at the edge of the
                // range.
                constexpr std::array<int, 6> kSteps{-2, -1, -1, 1, 1, 2};
                degree = std::clamp(degree + kSteps[static_cast<std::size_t>(random.Range(0, 6))], low, high);
            }
            notes.push_back({static_cast<float>(bar * MusicComposer::kBeatsPerBar) + step.beat, step.length,
                             DegreeNote(tonic, degree)});
        }
    }
    return notes;
}

SynthBuffer Filtered(SynthBuffer buffer, SynthFilter filter) {
    filter.Apply(buffer);
    return buffer;
}

// Keeps a reference to the style, which must outlive it. Members are initialised in the order they
// are declared: the drum hits are rendered from _noise and so have to stay below it.
class Arrangement {
public:
    explicit Arrangement(const MusicStyle& style)
        : _style(style),
          _beat(60 / style.beatsPerMinute),
          _bars(MusicComposer::Bars(style)),
          _mix(MusicComposer::LoopSeconds(style), kRate),
          _noise(style.seed * 7919 + 17) {}

    void Write() {
        // Kept apart from _noise, so that changes to the sounds or the drums leave the composed
        // notes as they were. The verse is drawn before the chorus, and swapping the two calls
        // would change both.
        engine::Random random(_style.seed);
        const std::vector<Note> verse = Phrase(_style.verse, _style.tonic, 7, random);
        const std::vector<Note> chorus = Phrase(_style.chorus, _style.tonic, 9, random);
        const int sections = _bars / MusicComposer::kBarsPerSection;
        for (int section = 0; section < sections; ++section) {
            // Sections count from 0, so the odd ones are choruses, and sections 3, 7 and so on are
            // the lifted ones. Each phrase is composed once and repeated, which makes the tune
            // recognisable.
            const bool isChorus = section % 2 == 1;
            // The second chorus of every four sections lifts an octave.
            const float lift = section % 4 == 3 ? 12.0f : 0.0f;
            const float start =
                static_cast<float>(section * MusicComposer::kBarsPerSection * MusicComposer::kBeatsPerBar);
            const std::array<int, 4>& chords = isChorus ? _style.chorus : _style.verse;
            Lead(isChorus ? chorus : verse, start, lift);
            for (int bar = 0; bar < MusicComposer::kBarsPerSection; ++bar) {
                const float barStart = start + static_cast<float>(bar * MusicComposer::kBeatsPerBar);
                const int chord = ChordOf(chords, bar);
                BassBar(chord, barStart);
                Stabs(chord, barStart);
                if (isChorus)
                    Pad(chord, barStart);
                DrumBar(barStart, isChorus, bar == MusicComposer::kBarsPerSection - 1);
            }
        }
    }

    SynthBuffer Finish() {
        // Both steps work on the complete mix, so Write has to be done. Normalising first gives
        // the saturation the same peak for every style.
        _mix.Normalize(0.85f);
        _mix.Saturate(1.2f);
        return _mix;
    }

private:
    void Lead(const std::vector<Note>& phrase, float start, float lift) {
        for (const Note& note : phrase) {
            // Holding 85 percent of the written length leaves a gap, so that repeated pitches are
            // heard as separate notes.
            const float seconds = note.length * _beat * 0.85f;
            const SynthEnvelope envelope{.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f};
            SynthTone tone = SynthTone::Note(_style.lead, engine::NoteFrequency(note.midi + lift), seconds,
                                             envelope, 0.2f);
            tone.pulseWidth = 0.3f;
            tone.vibratoRate = 5;
            tone.vibratoDepth = 0.1f;
            Place(Filtered(tone.Render(_noise, kRate), SynthFilter::LowPass(3500, 0.7071f, kRate)),
                  start + note.beat);
            // A soft octave below gives the tune body.
            Place(SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(note.midi + lift - 12), seconds,
                                  envelope, 0.12f)
                      .Render(_noise, kRate),
                  start + note.beat);
        }
    }

    // Root, root, octave, root, fifth, octave on the eighths.
    void BassBar(int chord, float start) {
        // Two octaves below the chord's own root. With tonic 60 and chord degree 4 that is 67 - 24
        // = 43, and the bar plays 43, 43, 55, 43, 50, 55.
        const float root = DegreeNote(_style.tonic, chord) - 24;
        const std::array<Note, 6> pattern{{{0, 0.45f, root},
                                           {1, 0.45f, root},
                                           {1.5f, 0.45f, root + 12},
                                           {2, 0.45f, root},
                                           {3, 0.45f, root + 7},
                                           {3.5f, 0.45f, root + 12}}};
        for (const Note& note : pattern) {
            const float seconds = note.length * _beat;
            SynthBuffer pluck =
                SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(note.midi), seconds,
                                {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f}, 0.35f)
                    .Render(_noise, kRate);
            SynthTone edge =
                SynthTone::Note(Waveform::Square, engine::NoteFrequency(note.midi), seconds,
                                {.attack = 0.005f, .decay = 0.1f, .sustain = 0.3f, .release = 0.05f}, 0.12f);
            pluck.Mix(Filtered(edge.Render(_noise, kRate), SynthFilter::LowPass(700, 0.7071f, kRate)), 0);
            Place(pluck, start + note.beat);
        }
    }

    // Short chord stabs on the off-beats, voiced around middle C.
    void Stabs(int chord, float start) {
        SynthBuffer stab(0, kRate);
        for (int degree : Triad(chord)) {
            stab.Mix(
                SynthTone::Note(Waveform::Saw, engine::NoteFrequency(DegreeNote(_style.tonic, degree)), 0.12f,
                                {.attack = 0.005f, .decay = 0.12f, .sustain = 0.2f, .release = 0.06f}, 0.07f)
                    .Render(_noise, kRate),
                0);
        }
        // Filtered once as a finished chord; the same buffer then serves all four off-beats of the
        // bar.
        stab = Filtered(std::move(stab), SynthFilter::LowPass(2200, 0.7071f, kRate));
        for (float offBeat : {0.5f, 1.5f, 2.5f, 3.5f})
            Place(stab, start + offBeat);
    }

    // The chorus's held chord, soft, under everything.
    void Pad(int chord, float start) {
        // Nine tenths of the bar, so the release has room before the next chord enters.
        const float seconds = static_cast<float>(MusicComposer::kBeatsPerBar) * _beat * 0.9f;
        for (int degree : Triad(chord)) {
            Place(SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(DegreeNote(_style.tonic, degree)),
                                  seconds, {.attack = 0.08f, .decay = 0.3f, .sustain = 0.7f, .release = 0.2f},
                                  0.06f)
                      .Render(_noise, kRate),
                  start);
        }
    }

    void DrumBar(float start, bool busy, bool fill) {
        for (int beat = 0; beat < MusicComposer::kBeatsPerBar; ++beat) {
            const float at = start + static_cast<float>(beat);
            // Kicks fall on beats 0 and 2, or on every beat when the style asks for it. The snare
            // takes 1 and 3, but leaves beat 3 of a fill bar to the roll below.
            if (beat % 2 == 0 || _style.fourOnTheFloor)
                Place(_kick, at);
            if (beat % 2 == 1 && !(fill && beat == 3))
                Place(_snare, at, 0.35f);
            for (float eighth : {0.0f, 0.5f})
                Place(_hat, at + eighth, eighth > 0 ? 0.16f : (busy ? 0.12f : 0.08f));
        }
        if (fill) {
            // A little roll into the next section.
            for (float step : {0.0f, 0.25f, 0.5f, 0.75f})
                Place(_snare, start + 3 + step, 0.2f + step * 0.2f);
        }
    }

    SynthBuffer Kick() {
        return SynthTone{.waveform = Waveform::Sine,
                         .pitch = {{0, 150}, {0.1f, 45}},
                         .hold = 0.25f,
                         .envelope = SynthEnvelope::Percussive(0.002f, 0.25f),
                         .amplitude = 0.7f}
            .Render(_noise, kRate);
    }

    SynthBuffer Snare() {
        // Rendered at full amplitude, because the level of each hit is set by the gain given to
        // Place. The sine's 0.6 fixes its balance against the noise at any gain.
        SynthBuffer hit =
            Filtered(SynthTone::Note(Waveform::Noise, 0, 0.15f, SynthEnvelope::Percussive(0.001f, 0.15f), 1)
                         .Render(_noise, kRate),
                     SynthFilter::BandPass(1800, 0.8f, kRate));
        hit.Mix(SynthTone::Note(Waveform::Sine, 200, 0.06f, SynthEnvelope::Percussive(0.001f, 0.06f), 0.6f)
                    .Render(_noise, kRate),
                0);
        return hit;
    }

    SynthBuffer Hat() {
        return Filtered(
            SynthTone::Note(Waveform::Noise, 0, 0.04f, SynthEnvelope::Percussive(0.001f, 0.04f, 3), 1)
                .Render(_noise, kRate),
            SynthFilter::HighPass(7000, 0.7071f, kRate));
    }

    // The one place where beats become seconds. Sounds that ring past the end of the loop wrap
    // round to its start, which hides the seam.
    void Place(const SynthBuffer& sound, float beat, float gain = 1) {
        _mix.MixWrapped(sound, beat * _beat, gain);
    }

    const MusicStyle& _style;
    float _beat;
    int _bars;
    SynthBuffer _mix;
    engine::Random _noise;
    // One hit of each drum, placed again and again.
    SynthBuffer _kick = Kick();
    // Rendered once per arrangement, so every hit carries the same noise and differs only in gain.
    SynthBuffer _snare = Snare();
    SynthBuffer _hat = Hat();
};

}  // namespace

int MusicComposer::Bars(const MusicStyle& style) {
    const float sectionSeconds =
        static_cast<float>(kBarsPerSection * kBeatsPerBar) * 60 / style.beatsPerMinute;
    // Rounds up to whole sections, so a shortest loop worth 3.2 sections becomes 4, or 32 bars.
    // The minimum of 2 makes sure a fast or slow style still gets both a verse and a chorus. The
    // tempo must be above zero.
    const int sections = std::max(2, static_cast<int>(std::ceil(kShortestLoopSeconds / sectionSeconds)));
    return sections * kBarsPerSection;
}

float MusicComposer::LoopSeconds(const MusicStyle& style) {
    // Derived from the same Bars as the sections in Write; a separate estimate could leave silence
    // at the end or wrap music over the start.
    return static_cast<float>(Bars(style) * kBeatsPerBar) * 60 / style.beatsPerMinute;
}

engine::AudioClipPtr MusicComposer::Compose(const MusicStyle& style) {
    Arrangement arrangement(style);
    arrangement.Write();
    // A minute of music is the bank's largest sound: kept as 16-bit samples.
    return engine::AudioClip::Pcm16(style.name, 1, arrangement.Finish().samples(), kFrequency);
}

}  // namespace game
