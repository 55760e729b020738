/*
 * Drives the SDL audio backend through its voice ids: Play returns one, and IsActive, Pause, Stop
 * and Update show what became of it. The fixture selects SDL's dummy driver before a backend
 * exists, so open() succeeds without sound hardware. The last test names a driver that SDL does
 * not have, and there a voice ends by the time handed to Update.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// Whole frames are counted before the channels multiply them, so stereo data never ends in half a
// frame: ClipOf(5, 2) holds 220500 * 2 = 441000 floats, and ClipOf(0) holds none.
engine::AudioClipPtr ClipOf(float seconds, int channels = 1) {
    const auto samples = static_cast<std::size_t>(seconds * 44100) * static_cast<std::size_t>(channels);
    return std::make_shared<engine::AudioClip>("clip", channels, std::vector<float>(samples, 0.25f));
}

// The dummy driver is a real device as far as SDL_mixer can tell.
class SdlAudioBackendTest : public testing::Test {
protected:
    // The final 1 overwrites an existing value, which also undoes the driver name that the
    // no-device test leaves in the environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioBackendTest, VoicesLiveInTheMixerUntilStopped) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.open());
    const engine::VoiceId music = backend.Play(ClipOf(5, 2), 0.5f, true);
    const engine::VoiceId effect = backend.Play(ClipOf(5), 1, false);
    ASSERT_NE(music, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_NE(music, effect);
    EXPECT_TRUE(backend.IsActive(music));
    EXPECT_TRUE(backend.IsActive(effect));

    backend.Pause(music);
    EXPECT_TRUE(backend.IsActive(music));  // paused, not ended
    backend.Resume(music);
    backend.SetVolume(music, 0);

    backend.Stop(effect);
    EXPECT_FALSE(backend.IsActive(effect));
    // The old id must not claim the next voice.
    const engine::VoiceId next = backend.Play(ClipOf(5), 1, false);
    EXPECT_TRUE(backend.IsActive(next));
    EXPECT_FALSE(backend.IsActive(effect));
    backend.Stop(effect);  // stale: leaves the new voice alone
    EXPECT_TRUE(backend.IsActive(next));
    backend.Update(0.016f);
    EXPECT_TRUE(backend.IsActive(music));
}

TEST_F(SdlAudioBackendTest, NothingToPlayStartsNoVoice) {
    SdlAudioBackend backend;
    EXPECT_EQ(backend.Play(nullptr, 1, false), 0u);
    EXPECT_EQ(backend.Play(ClipOf(0), 1, false), 0u);
    EXPECT_FALSE(backend.IsActive(12345));
}

TEST_F(SdlAudioBackendTest, RunningOutOfVoicesDropsTheSound) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.open());
    const engine::AudioClipPtr clip = ClipOf(5);
    int started = 0;
    for (int attempt = 0; attempt < 40; ++attempt)
        started += backend.Play(clip, 1, false) != 0;
    // The clips last far longer than the loop, so no voice frees itself: 32 attempts get an id and
    // the last 8 get 0.
    EXPECT_EQ(started, 32);
}

TEST_F(SdlAudioBackendTest, WithoutADeviceItPlaysSilentlyOnTheFrameClock) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioBackend backend;
    EXPECT_FALSE(backend.open());
    const engine::VoiceId voice = backend.Play(ClipOf(0.1f), 1, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(backend.IsActive(voice));
    backend.Update(0.2f);
    EXPECT_FALSE(backend.IsActive(voice));
}

}  // namespace
}  // namespace platform
