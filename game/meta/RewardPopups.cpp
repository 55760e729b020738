/*
 * Registers both popups' templates first and then loads the prizes, so a failed load leaves the
 * templates registered, installs nothing and returns the error's text.
 */
#include "game/meta/RewardPopups.h"

#include "game/meta/DailyPrizesConfig.h"
#include "game/meta/PopupDailyReward.h"
#include "game/meta/PopupRoulette.h"

namespace game {

std::optional<std::string> RegisterRewardPopups() {
    PopupRoulette::RegisterTemplate();
    PopupDailyReward::RegisterTemplate();
    DailyPrizesConfig::ReadResult prizes = DailyPrizesConfig::Load();
    if (!prizes.config)
        return prizes.error->Message();
    DailyPrizesConfig::Install(std::move(*prizes.config));
    return std::nullopt;
}

}  // namespace game
