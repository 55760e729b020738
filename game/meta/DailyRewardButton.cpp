/*
 * Works out on each tick whether the claim interval since the last daily claim has passed, and
 * passes the answer to the manager's flag and the badge.
 */
#include "game/meta/DailyRewardButton.h"

#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/meta/RewardClock.h"

namespace game {

DailyRewardButton* DailyRewardButton::Attach(engine::GameObject& holder) {
    return AttachTo<DailyRewardButton>(holder);
}

void DailyRewardButton::UpdateTime() {
    GameManager* manager = Gm();
    ConfigManager* config = Cfg();
    if (!manager || !config)
        return;
    const std::int64_t remaining = RewardClock::Remaining(
        manager->data.user.lastDailyRewardClaim, config->gameCfg.dailyRewardInterval, RewardClock::Now());
    // Exactly zero seconds left already counts as due.
    manager->claimDailyReward = remaining <= 0;
    if (notif)
        notif->SetActive(manager->claimDailyReward);
}

}  // namespace game
