#include "game/meta/GiftButton.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/meta/ButtonBadge.h"
#include "game/meta/RouletteButton.h"

namespace game {

GiftButton* GiftButton::Attach(engine::GameObject& holder) {
    auto* button = holder.AddComponent<GiftButton>();
    button->timeText = ButtonBadge::BuildTimeText(holder.transform());
    button->notif = ButtonBadge::BuildNotif(holder.transform());
    return button;
}

void GiftButton::OnEnable() {
    if (GameManager* manager = Gm(); manager && notif)
        notif->SetActive(manager->claimGift);
    SecondTicker::OnEnable();
}

void GiftButton::UpdateTime() {
    GameManager* manager = Gm();
    if (!manager)
        return;
    float& playTime = manager->data.user.playTime;
    // A save can hold any number: a negative count would keep the gift away for ever.
    if (!(playTime >= 0))
        playTime = 0;
    const float left = manager->rewardTime - playTime;
    // Whole seconds; the clamp keeps a huge count from overflowing the cut.
    const auto seconds = static_cast<std::int64_t>(left > 0 ? std::min(left, 1e9f) : 0.0f);
    if (timeText)
        timeText->text = RouletteButton::SecondToTime(seconds);
    manager->claimGift = playTime >= manager->rewardTime;
    if (notif)
        notif->SetActive(manager->claimGift);
}

}  // namespace game
