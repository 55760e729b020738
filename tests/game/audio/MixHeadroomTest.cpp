#include <gtest/gtest.h>

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace game::testing {
namespace {

// The loudest minute the arena makes: every frame has a fair chance of a
// punch, a scream, a slap, a coin or a bomb, often several at once, over
// the music, with a win jingle now and then.
class BusyArena : public engine::Component {
public:
    void Update() override {
        static constexpr std::array<TypeSound, 11> kEffects{
            TypeSound::Punch1,     TypeSound::Punch2,     TypeSound::Punch3,      TypeSound::Slap,
            TypeSound::BoyScream1, TypeSound::BoyScream2, TypeSound::GirlScream1, TypeSound::GirlScream3,
            TypeSound::Boom,       TypeSound::Reward,     TypeSound::Tick};
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (_random.Range(0, 4) == 0)
                AudioAssistant::Shot(kEffects[static_cast<std::size_t>(_random.Range(0, 11))]);
        }
        if (_random.Range(0, 600) == 0)
            AudioAssistant::Shot(TypeSound::Win);
    }

private:
    engine::Random _random{77};
};

TEST_F(AudioTest, ABusyMinuteOfTheShippedSoundsNeverReachesFullScale) {
    auto error = ShippedContent::LoadFromContentPaths();
    ASSERT_FALSE(error) << error->Message();
    sound->RecordMix();
    AudioAssistant* player = CreatePlayer();
    player->PlayMusic("Background", 0.3f, 0);
    world->CreateGameObject("arena")->AddComponent<BusyArena>();
    Frames(60 * 60);

    const auto mix = sound->mixStats();
    EXPECT_NEAR(mix.seconds, 60, 0.1);
    // The same minute summed plainly would clip: the check has teeth.
    EXPECT_GT(mix.unlimitedPeak, 1.0f);
    EXPECT_LT(mix.peak, 0.9f);
    EXPECT_EQ(mix.samplesAtFullScale, 0u);
    EXPECT_GT(mix.peak, 0.3f);  // and the game is still heard
}

}  // namespace
}  // namespace game::testing
