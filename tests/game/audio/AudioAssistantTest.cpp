/*
 * Drives AudioAssistant frame by frame and reads the results from a recording backend. Effects go
 * through the static Shot, which drops a sound already in the shared mix buffer; a routine of the
 * live player empties that buffer every third frame. Music goes through PlayMusic, which fades
 * tracks out and in over several frames, so those tests step frames before they look. Volumes
 * combine the configured level with the player's settings, and a changed setting is taken up when
 * OnUpdateSetting is dispatched.
 */
#include "game/audio/AudioAssistant.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace game::testing {
namespace {

// Plays a sound from its Update on every frame it is asked to, the way coins
// landing one after another would.
class EveryFrameShot : public engine::Component {
public:
    TypeSound sound = TypeSound::Reward;
    void Update() override { AudioAssistant::Shot(sound); }
};

TEST_F(AudioTest, AnEffectAskedForEveryFrameStartsOnlyEveryThirdFrame) {
    CreatePlayer();
    world->CreateGameObject("coins")->AddComponent<EveryFrameShot>();
    std::vector<int> startedOnFrames;
    for (int frame = 1; frame <= 10; ++frame) {
        const int before = sound->CountPlayed("Reward");
        Frames(1);
        if (sound->CountPlayed("Reward") > before)
            startedOnFrames.push_back(frame);
    }
    // Frame 1 plays the sound and buffers it, frames 2 and 3 find it still buffered, and by frame
    // 4 the buffer is empty again; the same cycle gives 7 and 10.
    EXPECT_EQ(startedOnFrames, (std::vector<int>{1, 4, 7, 10}));
}

TEST_F(AudioTest, TheBufferKeepsEachEffectOnceButLetsDifferentOnesThrough) {
    CreatePlayer();
    // No frame is stepped in this test, so the buffer is not emptied between the calls and the
    // second Punch1 is dropped.
    AudioAssistant::Shot(TypeSound::Punch1);
    AudioAssistant::Shot(TypeSound::Punch1);
    AudioAssistant::Shot(TypeSound::Boom);
    AudioAssistant::Shot(TypeSound::None);  // leaves the buffer alone
    EXPECT_EQ(AudioAssistant::mixBuffer, (std::vector<TypeSound>{TypeSound::Punch1, TypeSound::Boom}));
    EXPECT_EQ(sound->CountPlayed("Punch1"), 1);
    EXPECT_EQ(sound->CountPlayed("Boom"), 1);
    EXPECT_EQ(sound->played().size(), 2u);
}

TEST_F(AudioTest, AnEffectWithoutAClipPlaysTheButtonClip) {
    CreatePlayer();
    AudioAssistant::Shot(TypeSound::Punch2);
    ASSERT_EQ(sound->played().size(), 1u);
    // The test sound data has no entry for Punch2. The buffer remembers the sound asked for, not
    // the clip that was played in its place.
    EXPECT_EQ(sound->played()[0].clip, "Button");
    // Only Punch2 is buffered: the button itself may still sound this frame.
    AudioAssistant::Shot(TypeSound::Button);
    EXPECT_EQ(sound->CountPlayed("Button"), 2);
}

TEST_F(AudioTest, EffectsAskedForBeforeThePlayerExistsStillFillTheBuffer) {
    AudioAssistant::Shot(TypeSound::Tick);
    EXPECT_EQ(AudioAssistant::mixBuffer, std::vector<TypeSound>{TypeSound::Tick});
    CreatePlayer();
    // Still dropped although a player now exists: the Tick from before is in the buffer, and it
    // stays there until the player's routine has run.
    AudioAssistant::Shot(TypeSound::Tick);
    EXPECT_EQ(sound->CountPlayed("Tick"), 0);
    Frames(3);  // the player's routine empties the buffer
    AudioAssistant::Shot(TypeSound::Tick);
    EXPECT_EQ(sound->CountPlayed("Tick"), 1);
}

TEST_F(AudioTest, WithSoundOffEffectsAreBufferedButSilentUntilItIsSwitchedOn) {
    // The manager comes before the player, so that the player finds the sound switched off as it
    // wakes.
    GameManager* manager = CreateGameManager();
    manager->data.setting.sound = 0;
    AudioAssistant* player = CreatePlayer();
    EXPECT_EQ(player->sfx->volume(), 0);  // no sound leaks before the first settings signal
    EXPECT_EQ(player->musicVolume(), 0);

    AudioAssistant::Shot(TypeSound::Punch1);
    ASSERT_EQ(sound->played().size(), 1u);
    // A muted effect is still started, at volume 0, which is why switching the sound on can make
    // it heard halfway through.
    EXPECT_EQ(sound->played()[0].volume, 0);
    EXPECT_EQ(AudioAssistant::mixBuffer, std::vector<TypeSound>{TypeSound::Punch1});

    manager->data.setting.sound = 1;
    Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_FLOAT_EQ(player->sfx->volume(), 0.8f);
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(player->musicVolume(), 0.5f);
    // The effect still playing is heard at once.
    EXPECT_FLOAT_EQ(sound->Find(sound->played()[0].voice)->volume, 0.8f);

    manager->data.setting.sound = 0;
    Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_EQ(player->music->volume(), 0);
    player->FadeOutMusic();  // turning the music down never turns it up
    EXPECT_EQ(player->music->volume(), 0);
}

TEST_F(AudioTest, TheSlidersScaleWhatReachesTheMixAndTheSoundSwitchStillSilencesAll) {
    GameManager* manager = CreateGameManager();
    AudioAssistant* player = CreatePlayer();
    // The heard level is switch x slider x configured volume, with 0.5 for music and 0.8 for
    // effects. In the second case music gives 0.5 x 0.5 = 0.25 and effects 0.25 x 0.8 = 0.2.
    struct Case {
        int sound;
        float music, effects;
        float heardMusic, heardEffect;
    };
    const Case cases[] = {
        {1, 1, 1, 0.5f, 0.8f},
        {1, 0.5f, 0.25f, 0.25f, 0.2f},
        {1, 0, 1, 0, 0.8f},
        {0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "sound " << c.sound << " music " << c.music << " effects " << c.effects);
        manager->data.setting.sound = c.sound;
        manager->data.setting.musicVolume = c.music;
        manager->data.setting.effectsVolume = c.effects;
        Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
        Frames(3);  // the mix buffer lets the same effect through again
        AudioAssistant::Shot(TypeSound::Punch1);
        ASSERT_FALSE(sound->played().empty());
        EXPECT_FLOAT_EQ(sound->Find(sound->played().back().voice)->volume, c.heardEffect);
        EXPECT_FLOAT_EQ(player->music->volume(), c.heardMusic);
    }
}

TEST_F(AudioTest, ASecondPlayerRemovesItself) {
    AudioAssistant* first = CreatePlayer("first");
    AudioAssistant* second = CreatePlayer("second");
    EXPECT_EQ(AudioAssistant::instance.Get(), first);
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle after
    // the next frame.
    engine::Ref<AudioAssistant> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(AudioAssistant::instance);
    AudioAssistant::Shot(TypeSound::Boom);
    EXPECT_EQ(sound->CountPlayed("Boom"), 1);
}

class MusicTest : public AudioTest {
protected:
    // Music volume right now, then after each of count frames.
    std::vector<float> VolumesOver(AudioAssistant& player, int count) {
        // The first entry is taken before any frame, so entry n is the volume after n frames and
        // the result holds count + 1 values.
        std::vector<float> volumes{player.music->volume()};
        for (int frame = 0; frame < count; ++frame) {
            Frames(1);
            volumes.push_back(player.music->volume());
        }
        return volumes;
    }
};

TEST_F(MusicTest, TheCrossFadeDropsToDelayTimesTheVolumeFadesOutThenFadesTheNewTrackIn) {
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Calm", 0.3f, 0);
    // Long enough for the first track to reach its full volume, so the cross-fade below starts
    // from 0.5.
    Frames(40);
    ASSERT_EQ(player->music->clip()->name(), "Win");
    ASSERT_FLOAT_EQ(player->music->volume(), 0.5f);

    player->PlayMusic("Background", 0.3f, 0);
    EXPECT_EQ(player->currentTrack, "Background");
    const std::vector<float> volumes = VolumesOver(*player, 36);

    // Out: 0.3 x 0.5 at once, then 0.01 less every frame down to 0 (16 steps).
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(volumes[step], 0.15f - 0.01f * static_cast<float>(step), 1e-5f);
    }
    EXPECT_EQ(player->music->clip()->name(), "Background");
    // In, after the one-frame pause: from 0 up by 0.01 a frame, then the full volume.
    const int firstIn = 17;
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(volumes[firstIn + step], 0.01f * static_cast<float>(step), 1e-5f);
    }
    // The fade-in climbs only to 0.3 x 0.5 = 0.15, at entry 32, and then jumps to the full 0.5 at
    // entry 33.
    EXPECT_FLOAT_EQ(volumes[firstIn + 16], 0.5f);
    EXPECT_FLOAT_EQ(volumes.back(), 0.5f);
    EXPECT_TRUE(player->music->isPlaying());
}

TEST_F(MusicTest, TheFirstTrackFadesInWithoutAFadeOutAndWaitsItsPause) {
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.1f, 0.5f);
    EXPECT_EQ(player->music->clip()->name(), "Background");
    EXPECT_FALSE(player->music->isPlaying());
    // The pause of 0.5 s is 30 frames at 60 a second: after 25 the track must still wait, after 35
    // it must play. The fade-in then climbs to just 0.1 x 0.5 = 0.05 before the jump to full
    // volume, so ten more frames are enough.
    Frames(25);  // short of the half second
    EXPECT_FALSE(player->music->isPlaying());
    Frames(10);
    EXPECT_TRUE(player->music->isPlaying());
    Frames(10);
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
    EXPECT_EQ(sound->CountPlayed("Background"), 1);
    EXPECT_TRUE(sound->played().back().loop);
}

TEST_F(MusicTest, AnEmptyOrUnknownNameChangesNothing) {
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.3f, 0);
    Frames(40);
    const engine::AudioClipPtr playing = player->music->clip();

    player->PlayMusic("", 0.3f, 0);
    player->PlayMusic("Jazz", 0.3f, 0);
    Frames(5);
    EXPECT_EQ(player->music->clip(), playing);
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
    // The name is stored even when no track matches it, so currentTrack tells what was last asked
    // for, not what is heard.
    EXPECT_EQ(player->currentTrack, "Jazz");
    EXPECT_EQ(sound->CountPlayed("Background"), 1);
}

TEST_F(MusicTest, ANewRequestTakesOverAFadeUnderWay) {
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.3f, 0);
    Frames(40);
    player->PlayMusic("Calm", 0.3f, 0);
    // Five frames bring the fade-out from 0.15 to about 0.10, so the next request arrives in the
    // middle of it. Were the old fade to keep running, both would write the volume and the clip.
    Frames(5);
    player->PlayMusic("Background", 0.3f, 0);
    Frames(60);
    EXPECT_EQ(player->music->clip()->name(), "Background");
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
}

TEST_F(MusicTest, TheMusicPlaysOnAcrossASceneLoad) {
    world->scenes().Register(0, "Splash", [](engine::World&) {});
    world->scenes().Register(1, "Gameplay", [](engine::World& scene) { scene.CreateGameObject("arena"); });
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.1f, 0);
    Frames(20);
    world->scenes().LoadScene(1);
    Frames(2);
    // Proves that the scene really changed; otherwise the checks on the surviving player would
    // mean nothing.
    ASSERT_NE(world->Find("arena"), nullptr);
    EXPECT_EQ(AudioAssistant::instance.Get(), player);
    EXPECT_TRUE(player->music->isPlaying());
    EXPECT_EQ(sound->CountPlayed("Background"), 1);
    AudioAssistant::Shot(TypeSound::Tick);  // the buffer routine lives on too
    Frames(3);
    AudioAssistant::Shot(TypeSound::Tick);
    EXPECT_EQ(sound->CountPlayed("Tick"), 2);
}

TEST_F(MusicTest, PauseHoldsTheMusicAndPlayAgainGoesOn) {
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.1f, 0);
    Frames(20);
    player->Pause();
    EXPECT_FALSE(player->music->isPlaying());
    player->PlayAgain();
    EXPECT_TRUE(player->music->isPlaying());
    player->FadeOutMusic();
    EXPECT_FLOAT_EQ(player->music->volume(), 0.1f);
    player->FadeInMusic();
    EXPECT_FLOAT_EQ(player->music->volume(), 0.5f);
}

TEST_F(MusicTest, MusicAndEffectsHoldWhileTheGameCannotBeHeardButNotUnderThePauseMenu) {
    struct Case {
        const char* name;
        engine::PauseReason reason;
        bool holds;
    };
    const Case cases[] = {
        {"focus lost", engine::PauseReason::LostFocus, true},
        {"background", engine::PauseReason::Background, true},
        {"full-screen ad", engine::PauseReason::FullscreenAd, true},
        {"pause menu", engine::PauseReason::PauseMenu, false},
    };
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.1f, 0);
    Frames(20);
    for (const Case& pause : cases) {
        SCOPED_TRACE(pause.name);
        // Taken anew for each case, so that the end of the pause is compared with the level just
        // before it. Each pause is lifted before the next case, so reasons do not overlap.
        const float effects = player->sfx->volume();
        world->SetPaused(pause.reason, true);
        Frames(2);
        EXPECT_EQ(player->music->isPlaying(), !pause.holds);
        EXPECT_EQ(player->sfx->volume(), pause.holds ? 0.0f : effects);
        world->SetPaused(pause.reason, false);
        Frames(2);
        EXPECT_TRUE(player->music->isPlaying());
        EXPECT_EQ(player->sfx->volume(), effects);
    }
    EXPECT_EQ(sound->CountPlayed("Background"), 1) << "the track goes on, it does not start again";
}

}  // namespace
}  // namespace game::testing
