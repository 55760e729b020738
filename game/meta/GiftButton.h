#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/meta/SecondTicker.h"

namespace engine::ui {
class Label;
}

namespace game {

// The main screen's online-gift button: the play time still to go before
// the gift, and a badge once it can be claimed. It keeps
// GameManager::claimGift up to date, once a second of real time while it is
// active.
class GiftButton : public SecondTicker {
public:
    engine::Ref<engine::ui::Label> timeText;
    engine::Ref<engine::GameObject> notif;

    // The countdown is the whole seconds of rewardTime - playTime (empty once
    // under a second); the gift is ready once playTime reaches rewardTime.
    void UpdateTime() override;

    // Adds the button's badge, countdown and this component to a button holder.
    static GiftButton* Attach(engine::GameObject& holder);

    void OnEnable() override;
};

}  // namespace game
