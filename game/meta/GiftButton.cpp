/*
 * Compares the saved play time with the manager's reward time on each tick, then updates the
 * countdown, the claim flag and the badge.
 */
#include "game/meta/GiftButton.h"

#include <cstdint>

#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/meta/RouletteButton.h"

namespace game {

GiftButton* GiftButton::Attach(engine::GameObject& holder) {
    return AttachTo<GiftButton>(holder);
}

void GiftButton::OnEnable() {
    // Draws the badge from the flag as last stored, before the ticker's own enabling.
    if (GameManager* manager = Gm(); manager && notif)
        notif->SetActive(manager->claimGift);
    SecondTicker::OnEnable();
}

void GiftButton::UpdateTime() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    // The save's reader keeps playTime finite and at least 0, so the cut to whole seconds fits.
    const float playTime = manager->data.user.playTime;
    const float left = manager->rewardTime - playTime;
    const auto seconds = static_cast<std::int64_t>(left > 0 ? left : 0.0f);
    if (timeText)
        timeText->text = RouletteButton::SecondToTime(seconds);
    // Uses the uncut times: with 0.4 seconds left the countdown is already at 0, but the gift is
    // not ready.
    manager->claimGift = playTime >= manager->rewardTime;
    if (notif)
        notif->SetActive(manager->claimGift);
}

}  // namespace game
