/*
 * Works out the wait until the next free spin and shares the result through GameManager::freeSpin,
 * which OnEnable reads for the badge before the ticking starts and UpdateTime rewrites on each
 * tick.
 */
#include "game/meta/RouletteButton.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/meta/RewardClock.h"
#include "game/util/Utils.h"

namespace game {

std::string RouletteButton::SecondToTime(std::int64_t seconds) {
    return Utils::ToTimeFormat(seconds);
}

RouletteButton* RouletteButton::Attach(engine::GameObject& holder) {
    return AttachTo<RouletteButton>(holder);
}

void RouletteButton::OnEnable() {
    if (GameManager* manager = Gm(); manager && notif)
        notif->SetActive(manager->freeSpin);
    SecondTicker::OnEnable();
}

void RouletteButton::UpdateTime() {
    GameManager* manager = Gm();
    ConfigManager* config = Cfg();
    if (!manager || !config)
        return;
    const std::int64_t remaining = RewardClock::Remaining(
        manager->data.user.lastFreeSpinTime, config->gameCfg.freeSpinInterval, RewardClock::Now());
    // A wait of exactly 0 already counts as ready, so the badge appears on the same tick that
    // empties the countdown.
    manager->freeSpin = remaining <= 0;
    if (notif)
        notif->SetActive(manager->freeSpin);
    if (timeText)
        timeText->text = SecondToTime(remaining);
}

}  // namespace game
