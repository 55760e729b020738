/*
 * Tests an audio source through the silent backend, whose list of voices shows what is playing and
 * how loud. Each test steps the world by hand, so clip lengths are measured against exact frame
 * times. Between them they cover the main clip, one-shots layered over it, volume and mute,
 * pausing, and disabling the component.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A clip of the given length in seconds (silence: only its length matters here).
AudioClipPtr ClipOf(float seconds) {
    // No rate is passed, so the length is right as long as a clip's default is 44100 Hz: 0.1 s
    // gives 4410 samples.
    return std::make_shared<AudioClip>("clip", 1,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 44100)));
}

class AudioSourceTest : public testing::Test {
protected:
    World world;
    SilentAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        auto silent = std::make_unique<SilentAudioBackend>();
        // The audio system takes ownership of the backend, so the raw pointer is taken before the
        // move. It is good for as long as the system keeps that backend.
        backend = silent.get();
        world.System<AudioSystem>().SetBackend(std::move(silent));
        source = world.CreateGameObject("speaker")->AddComponent<AudioSource>();
    }

    // The volume the backend holds for the only voice playing clip.
    float VolumeOf(const AudioClipPtr& clip) const {
        for (const auto& [id, voice] : backend->voices()) {
            if (voice.clip == clip)
                return voice.volume;
        }
        // Fails the test without stopping it; -1 is a volume that none of the checks expect.
        ADD_FAILURE() << "no voice plays the clip";
        return -1;
    }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheRealClock) {
    source->SetClip(ClipOf(0.1f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // a paused game still hears its sounds end
    // 0.05 + 0.04 = 0.09 s is just short of the 0.1 s clip; the next 0.02 s takes it past the end.
    world.StepFrame(0.05);
    world.StepFrame(0.04);
    EXPECT_TRUE(source->isPlaying());
    world.StepFrame(0.02);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    source->SetClip(ClipOf(0.1f));
    source->loop = true;
    source->Play();
    // 30 frames of 0.02 s make 0.6 s, six times the clip's length.
    for (int frame = 0; frame < 30; ++frame)
        world.StepFrame(0.02);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachEveryVoiceAlreadyPlaying) {
    const AudioClipPtr music = ClipOf(10);
    const AudioClipPtr effect = ClipOf(1);
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(effect, 0.5f);
    // The clip plays at the source's volume, and a one-shot at its own scale times that: 0.5 * 0.8
    // = 0.4.
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.8f);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0.4f);

    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.5f);
    // The one-shot's scale of 0.5 is kept apart from the source volume, so the new product is 0.5
    // * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0.25f);

    source->SetMute(true);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0);
    // Muting leaves the set volume alone, so unmuting brings back the same product.
    source->SetMute(false);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0.25f);

    source->SetVolume(3);  // clamped
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndOutliveAClipChange) {
    const AudioClipPtr first = ClipOf(5);
    source->SetClip(first);
    source->Play();
    source->PlayOneShot(ClipOf(1));
    source->PlayOneShot(ClipOf(1));
    EXPECT_EQ(backend->voices().size(), 3u);

    // Setting a clip does not start it: the two one-shots remain and the source is silent on its
    // main clip until Play.
    source->SetClip(ClipOf(5));  // stops the old clip only
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->voices().size(), 2u);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceInPlace) {
    source->SetClip(ClipOf(0.1f));
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // 0.4 s pass here, four times the clip's length, and none of it may count while paused.
    for (int frame = 0; frame < 20; ++frame)
        world.StepFrame(0.02);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // None of the clip had played before the pause, so it takes a step longer than the full 0.1 s
    // to end it.
    world.StepFrame(0.11);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsEverythingAndAnInactiveSourceStaysSilent) {
    source->SetClip(ClipOf(5));
    source->Play();
    source->PlayOneShot(ClipOf(1));
    source->SetEnabled(false);
    EXPECT_TRUE(backend->voices().empty());

    // While disabled, both calls are ignored rather than saved up for later.
    source->Play();
    source->PlayOneShot(ClipOf(1));
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_FALSE(source->isPlaying());

    // Must be set before enabling, because enabling is what starts the clip here.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace engine
