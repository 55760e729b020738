#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/meta/SecondTicker.h"

namespace game {

// The main screen's daily-reward button: a badge while a prize can be
// claimed. It keeps GameManager::claimDailyReward up to date, once a second
// of real time while it is active.
class DailyRewardButton : public SecondTicker {
public:
    engine::Ref<engine::GameObject> notif;

    void UpdateTime() override;

    // Adds the button's badge and this component to a button holder.
    static DailyRewardButton* Attach(engine::GameObject& holder);
};

}  // namespace game
