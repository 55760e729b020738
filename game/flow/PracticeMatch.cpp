/*
 * Names and cycles the practice hazards, brings a set of options into range, and gathers from the
 * level configs the theme names that the options' theme index points into.
 */
#include "game/flow/PracticeMatch.h"

#include <algorithm>

#include "game/core/ConfigManager.h"

namespace game {

const char* PracticeHazardName(PracticeHazard hazard) {
    switch (hazard) {
        case PracticeHazard::StickerRounds:
            return "Sticker rounds";
        case PracticeHazard::CrumblingTiles:
            return "Crumbling tiles";
        case PracticeHazard::BombRain:
            return "Bomb rain";
        case PracticeHazard::None:
            break;
    }
    return "None";
}

PracticeHazard NextPracticeHazard(PracticeHazard hazard) {
    // The 4 is the number of hazards: None (3) becomes 4 % 4 = 0, StickerRounds. A hazard added to
    // the enum needs it raised.
    return static_cast<PracticeHazard>((static_cast<int>(hazard) + 1) % 4);
}

PracticeOptions PracticeOptions::Clamped(int themeCount) const {
    PracticeOptions clamped = *this;
    // With no themes the upper bound is max(0, -1) = 0, so the bounds stay in order and the index
    // becomes 0.
    clamped.theme = std::clamp(theme, 0, std::max(0, themeCount - 1));
    clamped.bots = std::clamp(bots, kMinBots, kMaxBots);
    const int hazardIndex = static_cast<int>(hazard);
    // None has to stay the highest value, since it is the upper bound here.
    if (hazardIndex < 0 || hazardIndex > static_cast<int>(PracticeHazard::None))
        clamped.hazard = PracticeHazard::StickerRounds;
    return clamped;
}

std::vector<std::string> PracticeThemes() {
    std::vector<std::string> names;
    const ConfigManager* config = ConfigManager::Instance();
    if (!config)
        return names;
    for (const LevelConfig& level : config->Levels) {
        // Levels share themes, so a name is added only at its first use.
        if (level.Theme && std::find(names.begin(), names.end(), level.Theme->name) == names.end())
            names.push_back(level.Theme->name);
    }
    return names;
}

}  // namespace game
