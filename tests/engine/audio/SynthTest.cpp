/*
 * Tests the sound synthesis pieces by measuring what they produce: envelope levels, the pitch and
 * loudness of rendered tones, how filters change a tone's loudness, and how buffers mix and shape
 * samples. The helpers reduce a buffer to one number, either its loudness or its count of cycles.
 * Sine supplies the steady test tone for the pitch, filter and shaping checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthTone.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Root mean square of the samples from skip onwards. The mean divides by the samples left, so skip
// must be below the buffer's size.
float Rms(const SynthBuffer& buffer, std::size_t skip = 0) {
    double sum = 0;
    for (std::size_t index = skip; index < buffer.size(); ++index)
        sum += buffer.samples()[index] * buffer.samples()[index];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.size() - skip)));
}

// A plain tone rises through zero once per cycle, so over one second the count is its frequency in
// hertz.
int RisingZeroCrossings(const SynthBuffer& buffer) {
    int crossings = 0;
    for (std::size_t index = 1; index < buffer.size(); ++index) {
        // A tone that starts at exactly zero has no negative sample before it, so its first cycle
        // may go uncounted; the pitch check allows a difference of 1 for this.
        if (buffer.samples()[index - 1] < 0 && buffer.samples()[index] >= 0)
            ++crossings;
    }
    return crossings;
}

// The envelope is flat, with no attack, decay or release, so loudness stays constant and the
// buffer lasts just the given seconds.
SynthBuffer Sine(float hz, float seconds) {
    Random noise;
    return SynthTone::Note(Waveform::Sine, hz, seconds, {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
                           1)
        .Render(noise);
}

TEST(SynthEnvelope, RisesDecaysHoldsAndReleasesFromWhereItWas) {
    const SynthEnvelope envelope{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    struct Case {
        float t;
        float hold;
        float level;
    };
    // Attack ends at 0.1 s and decay at 0.3 s, so 0.2 s is halfway from 1 to 0.5, at 0.75. With a
    // hold of 1, release runs from 1 to 1.4 s, so 1.2 s is halfway down from 0.5, at 0.25.
    const Case cases[] = {
        {-0.1f, 1, 0},        {0.05f, 1, 0.5f},      {0.1f, 1, 1}, {0.2f, 1, 0.75f},
        {0.5f, 1, 0.5f},      {1.2f, 1, 0.25f},      {1.4f, 1, 0}, {5, 1, 0},
        {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.25f},  // let go during the attack: release from 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " hold=" << c.hold);
        EXPECT_NEAR(envelope.At(c.t, c.hold), c.level, 1e-5f);
    }
    // The hold time plus the release: 1 + 0.4.
    EXPECT_FLOAT_EQ(envelope.Length(1), 1.4f);
}

TEST(SynthTone, SoundsAtItsPitchAndGlidesInEvenSteps) {
    EXPECT_NEAR(RisingZeroCrossings(Sine(440, 1)), 440, 1);

    SynthTone glide;
    glide.pitch = {{0, 220}, {1, 880}};
    // Equal times give equal ratios: halfway is 220 * sqrt(880 / 220) = 440.
    EXPECT_NEAR(glide.FrequencyAt(0.5f), 440, 0.01f);  // geometric, not 550
    // Before the first point and after the last, the pitch holds at the nearest one.
    EXPECT_NEAR(glide.FrequencyAt(-1), 220, 0.01f);
    EXPECT_NEAR(glide.FrequencyAt(3), 880, 0.01f);
    // Note numbers count semitones, so 12 more is an octave and doubles the frequency.
    EXPECT_NEAR(NoteFrequency(69), 440, 1e-3f);
    EXPECT_NEAR(NoteFrequency(81), 880, 1e-3f);
}

TEST(SynthTone, EveryWaveformStaysWithinItsAmplitude) {
    for (Waveform waveform :
         {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        Random noise;
        SynthTone tone = SynthTone::Note(waveform, 3000, 0.2f, {}, 0.5f);
        tone.vibratoRate = 6;
        tone.vibratoDepth = 1;
        const SynthBuffer buffer = tone.Render(noise);
        // The buffer runs past the 0.2 s note to leave room for the envelope's release.
        EXPECT_EQ(buffer.size(), buffer.IndexOf(0.3f));
        for (float sample : buffer.samples())
            ASSERT_LE(std::abs(sample), 0.5f * 1.3f);  // band-limiting overshoots a little
        // The upper bound alone would pass for a silent buffer, so some loudness is required too.
        EXPECT_GT(Rms(buffer), 0.05f);
    }
}

TEST(SynthTone, NoiseRepeatsForTheSameSeed) {
    const SynthTone hiss = SynthTone::Note(Waveform::Noise, 0, 0.1f, {});
    // Each render draws from its own generator; sharing one would hand the second render later
    // numbers of the sequence.
    Random first(7);
    Random second(7);
    EXPECT_EQ(hiss.Render(first).samples(), hiss.Render(second).samples());
}

TEST(SynthFilter, PassesItsBandAndDampsTheRest) {
    struct Case {
        const char* what;
        SynthFilter filter;
        float hz;
        bool passes;
    };
    const Case cases[] = {
        {"low-pass, low tone", SynthFilter::LowPass(1000), 200, true},
        {"low-pass, high tone", SynthFilter::LowPass(1000), 8000, false},
        {"high-pass, low tone", SynthFilter::HighPass(2000), 200, false},
        {"high-pass, high tone", SynthFilter::HighPass(2000), 8000, true},
        {"band-pass, centre", SynthFilter::BandPass(1200, 4), 1200, true},
        {"band-pass, far below", SynthFilter::BandPass(1200, 4), 300, false},
        {"cut-off past the limit stays stable", SynthFilter::LowPass(1e6f), 1000, true},
    };
    // Taken by value, so that Apply works on a copy and the const table stays as it is.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        SynthBuffer tone = Sine(c.hz, 0.5f);
        const float before = Rms(tone);
        c.filter.Apply(tone);
        const float ratio = Rms(tone, 2000) / before;  // past the filter's settling
        if (c.passes) {
            // A passed tone may change by up to a fifth in loudness; a damped one must fall below
            // 15 percent.
            EXPECT_GT(ratio, 0.8f);
            EXPECT_LT(ratio, 1.2f);
        } else {
            EXPECT_LT(ratio, 0.15f);
        }
    }
}

TEST(SynthBuffer, MixingGrowsOrWrapsAround) {
    SynthBuffer one(0.001f, 1000);  // a single sample of 1 at 1 kHz
    one.samples()[0] = 1;
    SynthBuffer pair(0.002f, 1000);
    pair.samples() = {1, 1};

    SynthBuffer grown(0.003f, 1000);
    // 0.002 s at 1000 Hz is index 2, so the pair lands on 2 and 3 and the buffer grows from three
    // samples to four.
    grown.Mix(pair, 0.002f, 0.5f);
    EXPECT_EQ(grown.samples(), (std::vector<float>{0, 0, 0.5f, 0.5f}));

    SynthBuffer loop(0.003f, 1000);
    // The pair starts at index 2 and its second sample wraps to index 0.
    loop.MixWrapped(pair, 0.002f);
    // Index 4 in a loop of three samples is index 1, the one place still empty.
    loop.MixWrapped(one, 0.004f);  // past the end: starts over
    EXPECT_EQ(loop.samples(), (std::vector<float>{1, 1, 1}));
}

TEST(SynthBuffer, ShapingKeepsTheEndsQuietAndThePeakWhereAsked) {
    SynthBuffer buffer = Sine(100, 0.5f);
    // Brings the peak down to about 0.25 first, so Normalize has to raise it to reach 0.9.
    buffer.Scale(0.25f);
    buffer.Normalize(0.9f);
    float peak = 0;
    for (float sample : buffer.samples())
        peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(peak, 0.9f, 1e-4f);

    buffer.Saturate(2);
    for (float sample : buffer.samples())
        ASSERT_LE(std::abs(sample), 1.0f);
    // The fades come after saturation so that they have the last word on the end samples, which
    // must be exactly 0 to start and stop without a click.
    buffer.FadeIn(0.05f);
    buffer.FadeOut(0.05f);
    EXPECT_EQ(buffer.samples().front(), 0);
    EXPECT_EQ(buffer.samples().back(), 0);

    // Silence has a peak of 0, so there is no gain that reaches 1; the buffer must stay at zero
    // and not turn into NaN, which would fail the comparison.
    SynthBuffer silence(0.1f);
    silence.Normalize(1);
    EXPECT_EQ(Rms(silence), 0);

    const AudioClipPtr clip = buffer.ToClip("tone");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
