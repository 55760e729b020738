#include "game/audio/MusicTracks.h"

#include <array>

namespace game {

namespace {

using engine::Waveform;

// Major keys and quick tempos, a different colour for each place: the main
// screen easy-going, the arena driving, the bonus levels giddy, the race
// racing, the course bouncing along.
constexpr std::array<MusicStyle, 5> kStyles{{
    {.name = MusicTracks::kMainScreen.data(),
     .beatsPerMinute = 112,
     .tonic = 60,  // C major
     .verse = {0, 4, 5, 3},
     .chorus = {3, 4, 0, 5},
     .lead = Waveform::Triangle,
     .seed = 11},
    {.name = MusicTracks::kArena.data(),
     .beatsPerMinute = 128,
     .tonic = 62,  // D major
     .verse = {0, 5, 3, 4},
     .chorus = {3, 0, 4, 5},
     .lead = Waveform::Square,
     .fourOnTheFloor = true,
     .seed = 23},
    {.name = MusicTracks::kBonus.data(),
     .beatsPerMinute = 136,
     .tonic = 65,  // F major
     .verse = {0, 3, 4, 0},
     .chorus = {5, 3, 0, 4},
     .lead = Waveform::Square,
     .seed = 37},
    {.name = MusicTracks::kColorRace.data(),
     .beatsPerMinute = 140,
     .tonic = 67,  // G major
     .verse = {0, 4, 3, 4},
     .chorus = {5, 3, 0, 4},
     .lead = Waveform::Saw,
     .fourOnTheFloor = true,
     .seed = 41},
    {.name = MusicTracks::kChallenge.data(),
     .beatsPerMinute = 120,
     .tonic = 64,  // E major
     .verse = {0, 3, 0, 4},
     .chorus = {5, 4, 3, 4},
     .lead = Waveform::Triangle,
     .seed = 53},
}};

}  // namespace

std::span<const MusicStyle> MusicTracks::Styles() {
    return kStyles;
}

std::string_view MusicTracks::For(const Moment& moment) {
    switch (moment.scene) {
        case SceneIndex::Gameplay:
            if (moment.mainScreen)
                return kMainScreen;
            return moment.levelType == LEVEL_TYPE::DEFAULT ? kArena : kBonus;
        case SceneIndex::ColorRace:
            return kColorRace;
        case SceneIndex::Challenge:
            return kChallenge;
        default:
            return "";
    }
}

std::string_view MusicTracks::After(const Moment& moment) {
    if (moment.scene == SceneIndex::Gameplay && moment.mainScreen)
        return For({moment.scene, false, moment.levelType});
    return kMainScreen;
}

}  // namespace game
