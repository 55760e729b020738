/*
 * Synthesises the sound effects from oscillator tones and filtered noise. SynthesiseAll walks the
 * range of TypeSound values, Synthesise gives each one its own seeded random source, and Render
 * picks the recipe and its numbers. A recipe layers tones and noise in a SynthBuffer, may filter,
 * saturate or echo the mix, and passes it through Finish for its final level and clean ends. The
 * random source goes by reference through all layers of a recipe, so adding or reordering noise
 * layers changes the samples of those after it.
 */
#include "game/audio/SoundEffects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthTone.h"
#include "engine/core/Random.h"

namespace game {

namespace {

using engine::PitchPoint;
using engine::SynthBuffer;
using engine::SynthEnvelope;
using engine::SynthFilter;
using engine::SynthTone;
using engine::Waveform;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Pitch points are pairs of seconds and Hz: {{0, 1200}, {0.05f, 520}} glides from 1200 to 520 Hz
// in the first 50 ms. Noise voices pass the single point {0, 0}.
SynthTone Tone(Waveform waveform, std::vector<PitchPoint> pitch, float hold, SynthEnvelope envelope,
               float amplitude) {
    SynthTone tone;
    tone.waveform = waveform;
    tone.pitch = std::move(pitch);
    tone.hold = hold;
    tone.envelope = envelope;
    tone.amplitude = amplitude;
    return tone;
}

// Buffer and filter are both taken by value, so a caller's buffer stays unfiltered. Yelp depends
// on this to run three filters over the same source.
SynthBuffer Filtered(SynthBuffer buffer, SynthFilter filter) {
    filter.Apply(buffer);
    return buffer;
}

// A burst of noise that dies away within decay seconds.
SynthBuffer NoiseBurst(engine::Random& noise, float decay, float amplitude, float curve = 2) {
    return Tone(Waveform::Noise, {{0, 0}}, decay, SynthEnvelope::Percussive(0.001f, decay, curve), amplitude)
        .Render(noise);
}

// Adds a quieter copy later on: a small room around dry synth sounds.
void Echo(SynthBuffer& buffer, float delay, float gain, int repeats) {
    // The copy is taken before any mixing; without it the second repeat would echo the first one
    // as well. With a delay of 0.12, a gain of 0.3 and two repeats, copies land at 0.12 s with
    // gain 0.3 and at 0.24 s with gain 0.09.
    const SynthBuffer dry = buffer;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        buffer.Mix(dry, delay * static_cast<float>(repeat), std::pow(gain, static_cast<float>(repeat)));
    }
}

// Since the level is set here, the amplitudes inside a recipe matter as ratios between its layers,
// and peak decides how loud the effect is beside the others: 0.6 for a tick, 0.95 for a punch. The
// short fades come last and bring both ends to silence, which prevents clicks.
SynthBuffer Finish(SynthBuffer buffer, float peak) {
    buffer.Normalize(peak);
    buffer.FadeIn(0.002f);
    buffer.FadeOut(0.01f);
    return buffer;
}

// --- interface ---------------------------------------------------------------

SynthBuffer Button(engine::Random& noise) {
    SynthBuffer sound =
        Tone(Waveform::Sine, {{0, 1200}, {0.05f, 520}}, 0.07f, SynthEnvelope::Percussive(0.002f, 0.07f), 1)
            .Render(noise);
    sound.Mix(Tone(Waveform::Triangle, {{0, 2400}, {0.04f, 1100}}, 0.04f,
                   SynthEnvelope::Percussive(0.001f, 0.04f), 0.2f)
                  .Render(noise),
              0);
    return Finish(std::move(sound), 0.7f);
}

// A bubbly glide between two pitches: up for opening, down for closing.
SynthBuffer PopupGlide(engine::Random& noise, float from, float to) {
    SynthBuffer sound = Tone(Waveform::Sine, {{0, from}, {0.12f, to}}, 0.14f,
                             {.attack = 0.004f, .decay = 0.12f, .sustain = 0.3f, .release = 0.06f}, 1)
                            .Render(noise);
    // An octave above the main glide and 10 ms behind it, at a low level, so it colours the sound
    // without being heard as a second note.
    sound.Mix(Tone(Waveform::Triangle, {{0, from * 2}, {0.12f, to * 2}}, 0.1f,
                   SynthEnvelope::Percussive(0.004f, 0.12f), 0.15f)
                  .Render(noise),
              0.01f);
    return Finish(std::move(sound), 0.6f);
}

SynthBuffer Tick(engine::Random& noise) {
    // The two sines stand at a ratio of about 1.53, not a whole multiple, so they read as a hard
    // click and not as one musical note.
    SynthBuffer sound =
        Tone(Waveform::Sine, {{0, 1800}}, 0.035f, SynthEnvelope::Percussive(0.001f, 0.035f, 3), 1)
            .Render(noise);
    sound.Mix(Tone(Waveform::Sine, {{0, 2750}}, 0.02f, SynthEnvelope::Percussive(0.001f, 0.02f, 3), 0.5f)
                  .Render(noise),
              0);
    sound.Mix(Filtered(NoiseBurst(noise, 0.01f, 0.3f), SynthFilter::HighPass(3000)), 0);
    return Finish(std::move(sound), 0.6f);
}

// --- hits --------------------------------------------------------------------

// A punch: a falling thump for the body of the hit, a burst of dull noise for
// the impact and a click for the knuckles.
SynthBuffer Punch(engine::Random& noise, float thumpFrom, float thumpTo, float length, float impactCutoff) {
    // The times scale with length. For a length of 0.18 the pitch reaches thumpTo after 0.108 s
    // and the impact noise dies within 0.063 s, while the 8 ms click stays the same for every
    // punch.
    SynthBuffer sound = Tone(Waveform::Sine, {{0, thumpFrom}, {length * 0.6f, thumpTo}}, length,
                             SynthEnvelope::Percussive(0.002f, length, 2), 1)
                            .Render(noise);
    sound.Mix(Filtered(NoiseBurst(noise, length * 0.35f, 0.7f), SynthFilter::LowPass(impactCutoff)), 0);
    sound.Mix(Filtered(NoiseBurst(noise, 0.008f, 0.4f), SynthFilter::HighPass(3000)), 0);
    // Saturating after the mix distorts thump, impact and click together, which glues them into
    // one hit. Finish then sets the level again, so the drive changes the tone more than the
    // loudness.
    sound.Saturate(2);
    return Finish(std::move(sound), 0.95f);
}

SynthBuffer Slap(engine::Random& noise) {
    SynthBuffer sound = Filtered(NoiseBurst(noise, 0.09f, 1, 3), SynthFilter::HighPass(1200));
    sound.Mix(Filtered(NoiseBurst(noise, 0.05f, 0.8f, 3), SynthFilter::BandPass(2500, 2)), 0);
    sound.Mix(Tone(Waveform::Triangle, {{0, 380}, {0.05f, 200}}, 0.06f,
                   SynthEnvelope::Percussive(0.001f, 0.06f), 0.4f)
                  .Render(noise),
              0);
    return Finish(std::move(sound), 0.9f);
}

// An explosion: noise behind a low-pass that closes from bright to dull while
// a deep drop rumbles underneath, driven into soft clipping.
SynthBuffer Boom(engine::Random& noise) {
    SynthBuffer sound = NoiseBurst(noise, 1.3f, 1, 2.2f);
    // A single filter runs through the whole burst and is retuned along the way, starting at the
    // 3000 Hz the formula below gives for t = 0.
    SynthFilter sweep = SynthFilter::LowPass(3000);
    constexpr std::size_t kBlock = 32;
    for (std::size_t start = 0; start < sound.size(); start += kBlock) {
        const float t = static_cast<float>(start) / static_cast<float>(sound.frequency());
        // The cutoff falls exponentially towards 150 Hz: about 1200 Hz after 0.25 s and about 166
        // Hz at 1.3 s. Updating it once per block of 32 samples spares an exponential for each
        // sample, and the steps are small enough to pass for a smooth sweep.
        sweep.Retune(SynthFilter::LowPass(150 + 2850 * std::exp(-t * 4)));
        const std::size_t end = std::min(start + kBlock, sound.size());
        for (std::size_t index = start; index < end; ++index)
            sound.samples()[index] = sweep.Process(sound.samples()[index]);
    }
    // The closing filter takes an amount of level that is hard to predict, so the noise is brought
    // to a known peak before the drop is mixed in; the balance of the two then stays at 0.8 to 1.
    sound.Normalize(0.8f);
    sound.Mix(
        Tone(Waveform::Sine, {{0, 95}, {0.5f, 32}}, 0.7f, SynthEnvelope::Percussive(0.003f, 0.7f, 1.5f), 1)
            .Render(noise),
        0);
    sound.Saturate(3);
    return Finish(std::move(sound), 0.95f);
}

// --- fanfares ----------------------------------------------------------------

SynthTone Lead(float midiNote, float hold, float amplitude) {
    SynthTone tone =
        SynthTone::Note(Waveform::Square, engine::NoteFrequency(midiNote), hold,
                        {.attack = 0.005f, .decay = 0.08f, .sustain = 0.6f, .release = 0.08f}, amplitude);
    // A pulse high for a quarter of its period sounds thinner and more nasal than an even square.
    tone.pulseWidth = 0.25f;
    return tone;
}

SynthBuffer Win(engine::Random& noise) {
    SynthBuffer sound;
    const float run[] = {72, 76, 79};  // C E G, then the high C held
    for (int index = 0; index < 3; ++index)
        sound.Mix(Lead(run[index], 0.08f, 0.5f).Render(noise), 0.1f * static_cast<float>(index));
    // The high C starts at 0.3 s, one 0.1 s step after the G, together with the C major chord
    // whose root lies two octaves below it.
    SynthTone top = Lead(84, 0.55f, 0.55f);
    top.vibratoRate = 6;
    top.vibratoDepth = 0.25f;
    top.envelope.release = 0.3f;
    sound.Mix(top.Render(noise), 0.3f);
    for (float note : {60.0f, 64.0f, 67.0f}) {
        sound.Mix(SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(note), 0.6f,
                                  {.attack = 0.01f, .decay = 0.3f, .sustain = 0.5f, .release = 0.3f}, 0.3f)
                      .Render(noise),
                  0.3f);
    }
    // Filtering comes before the echo, so the repeats are copies of the softened sound.
    sound = Filtered(std::move(sound), SynthFilter::LowPass(5000));
    Echo(sound, 0.12f, 0.3f, 2);
    return Finish(std::move(sound), 0.85f);
}

// The sad trombone: four sliding saw notes, the last one wobbling down.
SynthBuffer Lose(engine::Random& noise) {
    SynthBuffer sound;
    const float notes[] = {67, 66, 65};
    for (int index = 0; index < 3; ++index) {
        SynthTone note =
            SynthTone::Note(Waveform::Saw, engine::NoteFrequency(notes[index]), 0.24f,
                            {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.06f}, 0.5f);
        sound.Mix(note.Render(noise), 0.32f * static_cast<float>(index));
    }
    // Starts at 0.96 s, three steps of 0.32 s, and carries on the semitone descent 67, 66, 65 with
    // 64. It stays there for 0.6 s, then slides a whole tone down to 62 over the next 0.3 s.
    SynthTone last = Tone(Waveform::Saw,
                          {{0, engine::NoteFrequency(64)},
                           {0.6f, engine::NoteFrequency(64)},
                           {0.9f, engine::NoteFrequency(62)}},
                          0.85f, {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.2f}, 0.5f);
    last.vibratoRate = 5;
    last.vibratoDepth = 0.4f;
    sound.Mix(last.Render(noise), 0.96f);
    sound = Filtered(std::move(sound), SynthFilter::LowPass(1400, 1.2f));
    return Finish(std::move(sound), 0.8f);
}

// Coins and gems: a quick bright arpeggio over a shimmer.
SynthBuffer Reward(engine::Random& noise) {
    SynthBuffer sound;
    const float notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int index = 0; index < 4; ++index) {
        // Each ping rings for 0.3 s but the next starts after 0.055 s, so the four notes pile up
        // into an E major chord. The sine 12 semitones up doubles the frequency and adds sparkle.
        SynthBuffer ping = SynthTone::Note(Waveform::Triangle, engine::NoteFrequency(notes[index]), 0.3f,
                                           SynthEnvelope::Percussive(0.002f, 0.3f), 0.5f)
                               .Render(noise);
        ping.Mix(SynthTone::Note(Waveform::Sine, engine::NoteFrequency(notes[index] + 12), 0.2f,
                                 SynthEnvelope::Percussive(0.002f, 0.2f), 0.2f)
                     .Render(noise),
                 0);
        sound.Mix(ping, 0.055f * static_cast<float>(index));
    }
    SynthBuffer shimmer = Tone(Waveform::Noise, {{0, 0}}, 0.35f,
                               {.attack = 0.05f, .decay = 0.3f, .sustain = 0, .release = 0.05f}, 0.12f)
                              .Render(noise);
    sound.Mix(Filtered(std::move(shimmer), SynthFilter::HighPass(6000)), 0.05f);
    Echo(sound, 0.09f, 0.35f, 2);
    return Finish(std::move(sound), 0.8f);
}

// A referee's whistle: a high tone trilled by the pea inside, with breath.
SynthBuffer StartWhistle(engine::Random& noise) {
    const SynthEnvelope blow{.attack = 0.02f, .decay = 0.05f, .sustain = 0.9f, .release = 0.08f};
    SynthTone whistle = Tone(Waveform::Sine, {{0, 2750}, {0.05f, 2900}}, 0.5f, blow, 1);
    whistle.vibratoRate = 28;
    whistle.vibratoDepth = 0.5f;
    SynthBuffer sound = whistle.Render(noise);
    // The pea also beats the loudness.
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(sound.frequency());
        // The factor swings between 0.5 and 1 at 28 Hz, the same rate as the vibrato above; change
        // both together, or pitch and loudness will trill out of step.
        sound.samples()[index] *= 0.75f + 0.25f * std::sin(kTwoPi * 28 * t);
    }
    // The breath shares the whistle's envelope, so both start and stop together. It is mixed in
    // after the loudness loop and therefore stays steady, in a band around the pitch the whistle
    // settles on.
    SynthBuffer breath = Tone(Waveform::Noise, {{0, 0}}, 0.5f, blow, 0.5f).Render(noise);
    sound.Mix(Filtered(std::move(breath), SynthFilter::BandPass(2900, 3)), 0);
    return Finish(std::move(sound), 0.75f);
}

// --- voices ------------------------------------------------------------------

struct Vowel {
    // Centre frequencies of the formants in Hz, lowest first. Yelp weights them 1, 0.6 and 0.25 in
    // this order.
    float f1;
    float f2;
    float f3;
};

// A cartoon yelp: a buzzing voice source sliding along the contour, shaped
// into a vowel by three formant filters.
SynthBuffer Yelp(engine::Random& noise, std::vector<PitchPoint> contour, float hold, Vowel vowel,
                 float vibratoRate) {
    // A saw holds all the harmonics of its pitch, which gives the formant filters something to
    // pass wherever they sit. The contour sets the pitch and the vowel the timbre, independently
    // of each other.
    SynthTone voice = Tone(Waveform::Saw, std::move(contour), hold,
                           {.attack = 0.02f, .decay = 0.1f, .sustain = 0.85f, .release = 0.15f}, 1);
    voice.vibratoRate = vibratoRate;
    voice.vibratoDepth = 0.5f;
    SynthBuffer source = voice.Render(noise);
    SynthBuffer breath = Tone(Waveform::Noise, {{0, 0}}, hold, voice.envelope, 0.15f).Render(noise);
    // Mixed in before the formants, so the breath takes on the same vowel as the voice.
    source.Mix(breath, 0);

    // The formants work side by side: each filters the untouched source and is added to this
    // silent buffer. One after another, the narrow bands would remove nearly everything the
    // previous one let through.
    SynthBuffer sound(source.duration(), source.frequency());
    const std::pair<float, float> formants[] = {{vowel.f1, 1}, {vowel.f2, 0.6f}, {vowel.f3, 0.25f}};
    for (const auto& [centre, gain] : formants)
        sound.Mix(Filtered(source, SynthFilter::BandPass(centre, 6)), 0, gain);
    return Finish(std::move(sound), 0.85f);
}

constexpr Vowel kAh{750, 1200, 2500};
constexpr Vowel kOh{500, 900, 2400};
constexpr Vowel kAe{660, 1700, 2400};
// The girls' vowels have higher formants than the boys' of the same name, 850 against 750 Hz for
// the first of Ah, as a smaller vocal tract would give.
constexpr Vowel kGirlAh{850, 1400, 2900};
constexpr Vowel kGirlOh{600, 1000, 2800};
constexpr Vowel kEe{400, 2300, 3000};

// With no default label, a compiler that warns about unhandled enum values will point out a
// TypeSound that has no recipe here.
SynthBuffer Render(TypeSound type, engine::Random& noise) {
    switch (type) {
        case TypeSound::Button:
            return Button(noise);
        case TypeSound::OpenPopup:
            return PopupGlide(noise, 350, 900);
        case TypeSound::ClosePopup:
            return PopupGlide(noise, 800, 300);
        case TypeSound::Punch1:
            return Punch(noise, 180, 45, 0.18f, 1800);
        case TypeSound::Punch2:
            return Punch(noise, 140, 40, 0.24f, 1200);
        case TypeSound::Punch3:
            return Punch(noise, 230, 60, 0.14f, 2600);
        case TypeSound::Slap:
            return Slap(noise);
        case TypeSound::Tick:
            return Tick(noise);
        case TypeSound::Win:
            return Win(noise);
        case TypeSound::Lose:
            return Lose(noise);
        case TypeSound::Reward:
            return Reward(noise);
        case TypeSound::Boom:
            return Boom(noise);
        case TypeSound::StartWhistle:
            return StartWhistle(noise);
        case TypeSound::BoyScream1:
            // The contour ends at 0.6 s, a little after the 0.55 s hold, so the pitch is still
            // falling while the voice fades out.
            return Yelp(noise, {{0, 330}, {0.12f, 520}, {0.6f, 300}}, 0.55f, kAh, 7);
        case TypeSound::BoyScream2:
            return Yelp(noise, {{0, 280}, {0.1f, 450}, {0.25f, 420}, {0.5f, 220}}, 0.5f, kOh, 6);
        case TypeSound::BoyScream3:
            return Yelp(noise, {{0, 400}, {0.06f, 600}, {0.35f, 250}}, 0.32f, kAe, 8);
        case TypeSound::GirlScream1:
            return Yelp(noise, {{0, 600}, {0.12f, 1000}, {0.6f, 560}}, 0.55f, kGirlAh, 7);
        case TypeSound::GirlScream2:
            return Yelp(noise, {{0, 550}, {0.1f, 880}, {0.25f, 800}, {0.5f, 420}}, 0.5f, kGirlOh, 6);
        case TypeSound::GirlScream3:
            return Yelp(noise, {{0, 750}, {0.06f, 1150}, {0.35f, 500}}, 0.32f, kEe, 8);
        case TypeSound::None:
            break;
    }
    return SynthBuffer{};
}

}  // namespace

// Returns null for None and for a type without a name, since the clip's name is the key SoundBank
// files it under.
engine::AudioClipPtr SoundEffects::Synthesise(TypeSound type) {
    const std::string_view name = TypeSoundName(type);
    if (type == TypeSound::None || name.empty())
        return nullptr;
    // Seeding by type makes a sound's noise independent of which others were made before it.
    // Renumbering TypeSound gives the sounds different noise.
    engine::Random noise(1000 + static_cast<std::uint64_t>(type));
    return Render(type, noise).ToClip(std::string(name));
}

// The bounds rely on Button being the first and GirlScream3 the last sound in TypeSound; one added
// after it needs a new upper bound to be built. Values for which Synthesise returns null are left
// out.
std::vector<engine::AudioClipPtr> SoundEffects::SynthesiseAll() {
    std::vector<engine::AudioClipPtr> clips;
    for (int value = static_cast<int>(TypeSound::Button); value <= static_cast<int>(TypeSound::GirlScream3);
         ++value) {
        if (engine::AudioClipPtr clip = Synthesise(static_cast<TypeSound>(value)))
            clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace game
