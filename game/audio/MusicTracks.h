#pragma once

#include <span>
#include <string_view>

#include "game/audio/MusicStyle.h"
#include "game/core/GameTypes.h"

namespace game {

// The game's tunes, one for each place the player can be, and which of them
// belongs where. The names are the clips' names in SoundBank and the tracks'
// in the sound configuration.
class MusicTracks {
public:
    static constexpr std::string_view kMainScreen = "Background";
    static constexpr std::string_view kArena = "Arena";
    static constexpr std::string_view kBonus = "Bonus";
    static constexpr std::string_view kColorRace = "ColorRace";
    static constexpr std::string_view kChallenge = "Challenge";

    static std::span<const MusicStyle> Styles();

    // Where the player is, as far as the music cares.
    struct Moment {
        SceneIndex scene = SceneIndex::Splash;
        bool mainScreen = false;  // the main screen is up (in the arena's scene: not yet playing)
        LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT;
    };
    // The track of that moment: the main screen's over the arena, the arena's
    // or the bonus levels' while a level plays, the race's and the course's
    // throughout their scenes (their main screen is their start line);
    // "" on the splash, where nothing plays.
    static std::string_view For(const Moment& moment);
    // The track the player is likely to hear after that moment's, so that it
    // can be ready in time: the level's from the arena's main screen (the
    // level type is the coming level's), the main screen's from anywhere else.
    static std::string_view After(const Moment& moment);
};

}  // namespace game
