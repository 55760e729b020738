#pragma once

#include <string>
#include <vector>

namespace game {

// What a practice match throws at the player besides the bots.
enum class PracticeHazard : int {
    StickerRounds = 0,
    CrumblingTiles = 1,
    BombRain = 2,
    None = 3,
};

// The shown name of a hazard ("Sticker rounds", ...).
const char* PracticeHazardName(PracticeHazard hazard);
// The hazard after this one, round the list.
PracticeHazard NextPracticeHazard(PracticeHazard hazard);

// A practice match as the player set it up in the mode popup. It pays
// nothing, counts for nothing and shows no ad; only the player's fun is at
// stake.
struct PracticeOptions {
    static constexpr int kMinBots = 1;
    static constexpr int kMaxBots = 15;

    int theme = 0;  // index into PracticeThemes()
    int bots = 5;   // kMinBots..kMaxBots; the crumbling tiles hold as many as their map has starts
    PracticeHazard hazard = PracticeHazard::StickerRounds;
    bool grabPack = false;  // the player carries the grab pack from the start

    // The options brought into range (theme within themeCount, bots 1..15).
    PracticeOptions Clamped(int themeCount) const;
};

// How a practice match ended, for its results card.
struct PracticeResult {
    bool won = false;
    int knockOuts = 0;
    float seconds = 0;  // game time from the start to the end
};

// The arena themes a practice match can be played in, in the order the
// levels first use them.
std::vector<std::string> PracticeThemes();

}  // namespace game
