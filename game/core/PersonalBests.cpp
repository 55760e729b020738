/*
 * Compares a won level's figures with the records in the save data, overwrites the beaten ones in
 * place and flags them in the result. The mode decides which figures count; other modes change
 * nothing.
 */
#include "game/core/PersonalBests.h"

#include <cmath>

namespace game {

namespace {

// A time record beaten: none yet (0) or a shorter time.
bool Faster(float& best, float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        return false;
    // Rounding comes before the comparison, so a gain lost at the millisecond is no record: with
    // 12.346 stored, 12.3456 rounds to 12.346 and is refused.
    const float rounded = std::round(seconds * 1000.0f) / 1000.0f;
    if (best > 0 && rounded >= best)
        return false;
    best = rounded;
    return true;
}

}  // namespace

BestNews PersonalBests::Record(UserData& user, const LevelFigures& figures) {
    BestNews news;
    switch (figures.mode) {
        case SceneIndex::Gameplay:
            if (figures.levelType != LEVEL_TYPE::BONUS_FALL && figures.kills > user.bestArenaKills) {
                user.bestArenaKills = figures.kills;
                news.kills = true;
            }
            break;
        case SceneIndex::ColorRace:
            news.time = Faster(user.bestColorRaceSeconds, figures.seconds);
            break;
        case SceneIndex::Challenge:
            news.time = Faster(user.bestChallengeSeconds, figures.seconds);
            // A negative record means none yet, since zero lives lost is a real best.
            if (figures.livesLost >= 0 &&
                (user.fewestChallengeLivesLost < 0 || figures.livesLost < user.fewestChallengeLivesLost)) {
                user.fewestChallengeLivesLost = figures.livesLost;
                news.livesLost = true;
            }
            break;
        default:
            break;
    }
    return news;
}

}  // namespace game
