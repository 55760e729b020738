#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

class DailyRewardItem;
class RewardPopup;

// The daily reward: a row of seven prizes taken one after the other, one
// per GameConfig::dailyRewardInterval counted from the last claim. The first
// six come from the content file, the seventh is a locked skin (5000 coins
// once every skin is owned); after the seventh the row starts again. While
// the player waits, the "SkipDay" rewarded ad ends the wait. A day counts as
// taken when its prize is claimed on the reward panel, and the claim is
// saved with the prize, so neither can be lost without the other.
class PopupDailyReward : public UIPanel {
public:
    engine::Ref<engine::GameObject> timer;        // the countdown, shown while waiting
    engine::Ref<engine::GameObject> rewardTitle;  // shown when a prize is ready
    engine::Ref<engine::ui::Label> timerText;
    std::vector<engine::Ref<DailyRewardItem>> items;  // seven, day 1 first
    engine::Ref<RewardPopup> rewardPopup;

    static constexpr int kDays = 7;
    static constexpr int kAllSkinsOwnedCoins = 5000;

    static PopupDailyReward* Show();
    static PopupDailyReward* Instance() { return _instance.Get(); }
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupDailyReward; }
    void OnAppear() override;
    void OnDisappear() override;
    // Offers the interstitial and closes, unless a prize waits for its claim.
    void Close() override;

    // Shows the prize of day (1 to 7) on the reward panel; only today's, and
    // only while it is due.
    void GetReward(int day);
    // The "SkipDay" rewarded ad; its reward ends the wait.
    void SkipDay();
    // Redraws the taken, today's and later marks of the seven prizes.
    void UpdateItemStatus();

    std::int64_t remainingTime() const { return _remainingTime; }
    // The day (0 to 6) whose prize is due or next.
    int Today() const;

private:
    void Init();
    // The claim of the prize shown: the day counts as taken from now.
    void TakeDay();
    engine::Routine AutoUpdateTime();

    std::int64_t _remainingTime = 0;
    bool _claiming = false;  // a prize is on the reward panel
    engine::RoutineHandle _countdown;

    static inline engine::Ref<PopupDailyReward> _instance;
};

}  // namespace game
