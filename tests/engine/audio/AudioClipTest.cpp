/*
 * Checks the 16-bit form of an audio clip against the float samples it was made from. The first
 * tests read the converted samples directly for rounding, clamping and partial frames. The last
 * one plays both forms through separate mixers and compares the rendered output sample by sample.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

// The gap between two neighbouring 16-bit sample values, used as the unit of error.
constexpr float kStep = 1.0f / AudioClip::kPcm16Scale;

TEST(AudioClip, SixteenBitSamplesKeepEveryValueWithinHalfAStepAndTheEndsOfTheRange) {
    const std::vector<float> values{0.0f, 0.25f, -0.5f, 0.999f, -0.999f, 1.0f, -1.0f, 1e-6f, -0.33333f};
    const AudioClipPtr clip = AudioClip::Pcm16("tone", 1, values, 22050);
    ASSERT_TRUE(clip->isPcm16());
    EXPECT_TRUE(clip->floatSamples().empty());
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->sampleCount(), values.size());
    // Rounding to the nearest step is off by at most half a step; the extra 1e-7 leaves room for
    // float arithmetic.
    for (std::size_t index = 0; index < values.size(); ++index)
        EXPECT_NEAR(clip->sample(index), values[index], kStep / 2 + 1e-7f) << index;
    // Full scale must come back exactly at both ends, not one step short.
    EXPECT_EQ(clip->sample(5), 1.0f);
    EXPECT_EQ(clip->sample(6), -1.0f);
}

TEST(AudioClip, SixteenBitSamplesClampWhatLiesOutsideTheRangeAndDropAPartialFrame) {
    // Five values in two channels make two whole frames, so the final 0.1 is dropped. The NaN must
    // become 0.
    const std::vector<float> values{2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.1f};
    const AudioClipPtr clip = AudioClip::Pcm16("loud", 2, values);
    EXPECT_EQ(clip->frameCount(), 2u);
    EXPECT_EQ(clip->Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, clip->sample(3)}));
    EXPECT_NEAR(clip->sample(3), 0.5f, kStep);
}

// Both forms of the same sound through the mixer: at the clip's rate and
// resampled, mono and stereo, looping past its end.
TEST(AudioClip, TheMixerPlaysASixteenBitClipAsItsFloatOriginal) {
    for (const int channels : {1, 2}) {
        for (const int outputRate : {22050, 44100, 48000}) {
            SCOPED_TRACE(testing::Message() << channels << " channels at " << outputRate << " Hz");
            // 2205 frames at 22050 Hz last 0.1 s. The 6000 rendered frames last at least 0.125 s
            // (at 48000 Hz), so the loop point is crossed at every output rate.
            std::vector<float> values(2205 * static_cast<std::size_t>(channels));
            // Odd indexes are at half volume, so in stereo the two channels differ and a mix-up
            // between them would show.
            for (std::size_t index = 0; index < values.size(); ++index)
                values[index] =
                    0.8f * std::sin(0.05f * static_cast<float>(index)) * (index % 2 ? 0.5f : 1.0f);
            const auto original = std::make_shared<AudioClip>("tone", channels, values, 22050);
            const AudioClipPtr compact = AudioClip::Pcm16("tone", channels, values, 22050);
            AudioMixer floatMixer;
            AudioMixer pcm16Mixer;
            floatMixer.Play(original, 0.7f, true);
            pcm16Mixer.Play(compact, 0.7f, true);
            // The mixer writes two interleaved channels even for a mono clip, hence two floats per
            // frame.
            std::vector<float> expected(2 * 6000);
            std::vector<float> mixed(expected.size());
            floatMixer.Render(expected.data(), 6000, outputRate);
            pcm16Mixer.Render(mixed.data(), 6000, outputRate);
            for (std::size_t index = 0; index < mixed.size(); ++index)
                ASSERT_NEAR(mixed[index], expected[index], kStep) << index;
        }
    }
}

}  // namespace
}  // namespace engine
