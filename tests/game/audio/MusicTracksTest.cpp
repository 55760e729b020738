/*
 * These tests check the composed music and the choice of track for each place in the game. The
 * first tests take clips from the shared SoundBank and measure their samples, and one composes a
 * clip afresh to compare with the bank's copy. A table then checks the pure lookup from a moment
 * to its track and the one to have ready. The last test runs a real AudioAssistant frame by frame:
 * the fixture feeds it a moment through a callback, and the test changes that moment and waits for
 * the player to follow.
 */
#include "game/audio/MusicTracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/audio/MusicComposer.h"
#include "game/audio/SoundBank.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace game::testing {
namespace {

TEST(MusicTracks, EveryTrackLastsAMinuteStaysUnderFullScaleAndIsItsOwnTune) {
    // Holds sample runs by value, so two equal tunes collapse into one entry and the size check
    // after the loop fails.
    std::set<std::vector<float>> tunes;
    for (const MusicStyle& style : MusicTracks::Styles()) {
        SCOPED_TRACE(style.name);
        const engine::AudioClipPtr clip = SoundBank::Shared().Find(style.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), MusicComposer::kFrequency);
        EXPECT_GE(clip->length(), 60.0f);
        EXPECT_NEAR(clip->length(), MusicComposer::LoopSeconds(style), 1e-3f);
        // The loop has to end on a section boundary, so no section is cut short when the track
        // repeats.
        EXPECT_EQ(MusicComposer::Bars(style) % MusicComposer::kBarsPerSection, 0);
        double energy = 0;
        float peak = 0;
        for (float sample : clip->Samples()) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
            energy += static_cast<double>(sample) * sample;
        }
        EXPECT_LT(peak, 1.0f);
        // Root mean square of the whole clip: the squares are summed in double, divided by the
        // sample count and rooted. The floor of 0.05 fails a track that is silent or nearly so,
        // which the peak check alone would let through.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->Samples().size())), 0.05);
        // Compared over the first ten seconds, where every track is already playing its tune.
        const std::vector<float> samples = clip->Samples();
        // The clip has one channel, so ten seconds are exactly 10 * kFrequency samples from the
        // start.
        tunes.emplace(samples.begin(), samples.begin() + 10 * MusicComposer::kFrequency);
    }
    EXPECT_EQ(tunes.size(), MusicTracks::Styles().size());
}

TEST(MusicTracks, ATrackComesOutTheSameEachTime) {
    const MusicStyle& style = MusicTracks::Styles().front();
    // Compares the floats exactly, with no tolerance, so composing must not depend on a clock,
    // shared random state or earlier calls.
    EXPECT_EQ(MusicComposer::Compose(style)->Samples(), SoundBank::Shared().Find(style.name)->Samples());
}

TEST(MusicTracks, EachPlaceHasItsTrackAndTheOneLikelyNext) {
    using Moment = MusicTracks::Moment;
    // In Gameplay the main screen flag is decisive: when set, the main track plays and the level
    // type only picks the one to prepare, so BONUS_BOMB readies kBonus. When clear, the level type
    // picks the playing track. ColorRace gives the same answer with the flag set or clear.
    const struct {
        Moment moment;
        std::string_view track;
        std::string_view next;  // the one to have ready
    } cases[] = {
        {{SceneIndex::Splash, false, LEVEL_TYPE::DEFAULT}, "", MusicTracks::kMainScreen},
        {{SceneIndex::Gameplay, true, LEVEL_TYPE::DEFAULT}, MusicTracks::kMainScreen, MusicTracks::kArena},
        {{SceneIndex::Gameplay, true, LEVEL_TYPE::BONUS_BOMB}, MusicTracks::kMainScreen, MusicTracks::kBonus},
        {{SceneIndex::Gameplay, false, LEVEL_TYPE::DEFAULT}, MusicTracks::kArena, MusicTracks::kMainScreen},
        {{SceneIndex::Gameplay, false, LEVEL_TYPE::BONUS}, MusicTracks::kBonus, MusicTracks::kMainScreen},
        {{SceneIndex::Gameplay, false, LEVEL_TYPE::BONUS_FALL},
         MusicTracks::kBonus,
         MusicTracks::kMainScreen},
        {{SceneIndex::ColorRace, true, LEVEL_TYPE::DEFAULT},
         MusicTracks::kColorRace,
         MusicTracks::kMainScreen},
        {{SceneIndex::ColorRace, false, LEVEL_TYPE::DEFAULT},
         MusicTracks::kColorRace,
         MusicTracks::kMainScreen},
        {{SceneIndex::Challenge, false, LEVEL_TYPE::DEFAULT},
         MusicTracks::kChallenge,
         MusicTracks::kMainScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.moment.scene));
        EXPECT_EQ(MusicTracks::For(c.moment), c.track);
        EXPECT_EQ(MusicTracks::After(c.moment), c.next);
    }
}

// The player with every shipped track listed, and a moment the test moves.
class FollowingMusicTest : public AudioTest {
protected:
    AudioAssistant* CreateFollowingPlayer() {
        AudioAssistant* player = CreatePlayer();
        player->soundCfg->listBgm.clear();
        for (const MusicStyle& style : MusicTracks::Styles())
            player->soundCfg->listBgm.push_back({style.name, style.name});
        // The callback reads the fixture's member at each call, so a test changes place just by
        // assigning moment.
        AudioAssistant::whereThePlayerIs = [this] { return moment; };
        return player;
    }

    MusicTracks::Moment moment{SceneIndex::Gameplay, true, LEVEL_TYPE::DEFAULT};
};

TEST_F(FollowingMusicTest, TheMusicFollowsThePlayerOnceItHasStarted) {
    AudioAssistant* player = CreateFollowingPlayer();
    moment.mainScreen = false;
    Frames(60);
    // Nobody asked for music yet (the start-up screens are silent).
    EXPECT_TRUE(sound->played().empty());

    moment.mainScreen = true;
    player->PlayMusic("Background", 0.3f, 0);
    Frames(60);
    EXPECT_EQ(player->music->clip()->name(), "Background");

    // Switching draws nothing from the game's random sequence.
    engine::Random::Shared().Seed(99);
    const struct {
        MusicTracks::Moment moment;
        const char* track;
    } steps[] = {
        {{SceneIndex::Gameplay, false, LEVEL_TYPE::DEFAULT}, "Arena"},
        {{SceneIndex::Gameplay, true, LEVEL_TYPE::BONUS}, "Background"},
        {{SceneIndex::Gameplay, false, LEVEL_TYPE::BONUS}, "Bonus"},
        {{SceneIndex::ColorRace, true, LEVEL_TYPE::DEFAULT}, "ColorRace"},
        {{SceneIndex::Challenge, false, LEVEL_TYPE::DEFAULT}, "Challenge"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.track);
        moment = step.moment;
        // Ninety frames must be enough for the whole switch, since the checks below want the new
        // clip playing and its volume already back at the full music level.
        Frames(90);
        EXPECT_EQ(player->currentTrack, step.track);
        EXPECT_EQ(player->music->clip()->name(), step.track);
        EXPECT_TRUE(player->music->isPlaying());
        EXPECT_FLOAT_EQ(player->music->volume(), player->musicVolume());
    }
    // A fresh generator with seed 99 gives the first number of that sequence. The shared one must
    // still be about to give the same number, so a single draw during the five switches would fail
    // here.
    EXPECT_EQ(engine::Random::Shared().NextUInt(), engine::Random(99).NextUInt());
}

}  // namespace
}  // namespace game::testing
