/*
 * These tests check the sounds the shared SoundBank hands out: that effects are audible and start
 * and end softly, that tracks loop smoothly, and that repeated synthesis gives identical samples.
 * They also cover how long the bank keeps music alive, by watching clips through weak pointers
 * while Hold names the two to keep. The last test loads the shipped game content and looks up each
 * clip it names.
 */
#include "game/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/MusicComposer.h"
#include "game/audio/MusicTracks.h"
#include "game/audio/SoundEffects.h"
#include "game/core/GameContent.h"
#include "game/util/ContentPaths.h"

namespace game {
namespace {

// An empty vector gives 0 instead of dividing by zero. For {0.5, -0.5} the squares sum to 0.5, the
// mean is 0.25 and the result is 0.5.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The fatal check leaves only this helper, at the first bad sample, and the calling test goes on
// to its next effect.
void ExpectAudible(const engine::AudioClip& clip, float maxSeconds) {
    SCOPED_TRACE(clip.name());
    EXPECT_GT(clip.length(), 0.02f);
    EXPECT_LE(clip.length(), maxSeconds);
    for (float sample : clip.Samples())
        ASSERT_TRUE(std::isfinite(sample) && std::abs(sample) <= 1.0f);
    EXPECT_GT(Rms(clip.Samples()), 0.05f);
}

TEST(SoundBank, HoldsAnAudibleClipForEveryEffect) {
    const SoundBank& bank = SoundBank::Shared();
    // Steps through the numeric values with both ends included, so the effects must be numbered
    // without holes and an effect added after GirlScream3 needs this bound moved.
    for (int value = static_cast<int>(TypeSound::Button); value <= static_cast<int>(TypeSound::GirlScream3);
         ++value) {
        const std::string name(TypeSoundName(static_cast<TypeSound>(value)));
        const engine::AudioClipPtr clip = bank.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        ExpectAudible(*clip, 2.5f);
        // Effects start and end quietly, so they never click.
        EXPECT_LT(std::abs(clip->Samples().front()), 0.01f) << name;
        EXPECT_LT(std::abs(clip->Samples().back()), 0.01f) << name;
    }
    EXPECT_EQ(bank.Find("None"), nullptr);
    EXPECT_EQ(SoundEffects::Synthesise(TypeSound::None), nullptr);
}

TEST(SoundBank, EveryTrackLoopsWithoutAJump) {
    for (const MusicStyle& style : MusicTracks::Styles()) {
        SCOPED_TRACE(style.name);
        const engine::AudioClipPtr music = SoundBank::Shared().Find(style.name);
        ASSERT_NE(music, nullptr);
        const std::vector<float> samples = music->Samples();
        // The step across the seam is no bigger than the steps inside the track.
        float largestStep = 0;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            largestStep = std::max(largestStep, std::abs(samples[index] - samples[index - 1]));
        }
        // The last sample is followed by the first when the track repeats. With a largest inner
        // step of 0.2, the seam may be at most 0.1.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 0.5f);
    }
}

TEST(SoundBank, HoldsOnlyThePlayingAndTheNextTrackAndFindsOneStillPlaying) {
    const SoundBank& bank = SoundBank::Shared();
    // Weak pointers watch the clips without owning them, so whether they expire depends on what
    // the bank keeps.
    const std::weak_ptr<const engine::AudioClip> arena = bank.Find(MusicTracks::kArena);
    const std::weak_ptr<const engine::AudioClip> bonus = bank.Find(MusicTracks::kBonus);
    const engine::AudioClipPtr stillPlaying = bank.Find(MusicTracks::kColorRace);
    // The locked pointer lives only to the end of this statement, so it does not keep the bonus
    // track alive past Hold.
    const std::size_t bonusFrames = bonus.lock()->frameCount();
    bank.Hold(MusicTracks::kArena, MusicTracks::kMainScreen);
    EXPECT_FALSE(arena.expired());
    EXPECT_TRUE(bonus.expired());
    // Hold named neither slot for this track, yet stillPlaying owns it, so the bank has to return
    // the same object and not compose a second copy.
    EXPECT_EQ(bank.Find(MusicTracks::kColorRace), stillPlaying);
    // One let go is composed again when it is wanted.
    const engine::AudioClipPtr again = bank.Find(MusicTracks::kBonus);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->frameCount(), bonusFrames);
}

TEST(SoundBank, EverySoundComesOutTheSameEachTime) {
    for (TypeSound type : {TypeSound::Boom, TypeSound::Slap, TypeSound::GirlScream2}) {
        EXPECT_EQ(SoundEffects::Synthesise(type)->Samples(),
                  SoundBank::Shared().Find(TypeSoundName(type))->Samples());
    }
}

TEST(SoundBank, TheShippedSoundDataNamesOnlyClipsTheBankHas) {
    const std::optional<std::filesystem::path> root = ContentPaths::Root();
    ASSERT_TRUE(root.has_value());
    const GameContent::LoadResult loaded = GameContent::Load(*root);
    // Content is read only after this check. The error is dereferenced only when the check fails,
    // because the message is streamed only then.
    ASSERT_TRUE(loaded.content.has_value()) << loaded.error->Message();
    const SoundConfig& sound = loaded.content->audioCfg;
    for (const Sfx& sfx : sound.listSfx)
        EXPECT_NE(SoundBank::Shared().Find(sfx.Audioclip()), nullptr) << sfx.Audioclip();
    for (const Bgm& bgm : sound.listBgm)
        EXPECT_NE(SoundBank::Shared().Find(bgm.track), nullptr) << bgm.track;
    bool hasBackground = false;
    for (const Bgm& bgm : sound.listBgm)
        hasBackground |= bgm.name == "Background";
    EXPECT_TRUE(hasBackground);
}

}  // namespace
}  // namespace game
