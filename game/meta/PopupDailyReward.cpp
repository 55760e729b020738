/*
 * Runs the daily prize row from opening to claim. Opening picks the last prize and starts the
 * countdown routine, which holds claimDailyReward false until the interval has passed and then
 * marks today's prize. GetReward puts that prize on the reward panel and sets _claiming, which
 * blocks closing and further claims. The panel's claim signal leads to TakeDay, which advances the
 * saved day and starts the countdown again.
 */
#include "game/meta/PopupDailyReward.h"

#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/DailyRewardItem.h"
#include "game/meta/RewardClock.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/RouletteButton.h"
#include "game/ui/GUIManager.h"
#include "game/ui/MoneyClaimFx.h"

namespace game {

namespace {

constexpr int kClaimTag = 1;
constexpr float kRewardShowTime = 0.35f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

PopupDailyReward* PopupDailyReward::Show() {
    auto* panel = GUIManager::NewPanelAs<PopupDailyReward>(UiPanelType::PopupDailyReward);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->OnAppear();
    return panel;
}

void PopupDailyReward::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupDailyReward::Init() {
    if (!items.empty() && items.back()) {
        ConfigManager* config = Cfg();
        const Skin skin = config ? config->GetRandomLockedSkin() : Skin::Default;
        // Default stands for no locked skin left, and also covers a missing config, so the last
        // slot then pays coins.
        if (skin == Skin::Default) {
            items.back()->InitCoin(kAllSkinsOwnedCoins);
        } else {
            items.back()->InitSkin(skin);
        }
    }
    // Stops a countdown still running from an earlier appearance, so two never write the same
    // labels.
    StopRoutine(_countdown);
    _countdown = StartRoutine(AutoUpdateTime());
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

void PopupDailyReward::OnDisappear() {
    UIPanel::OnDisappear();
    // Coins of a claim still in the air when the popup goes are paid at once.
    if (rewardPopup && rewardPopup->moneyClaimFx)
        rewardPopup->moneyClaimFx->PayOutstanding();
    StopRoutine(_countdown);
    // A later Show may have registered another panel, which must stay registered when this one
    // goes.
    if (_instance == this)
        _instance.Reset();
}

void PopupDailyReward::Close() {
    // Closing now would leave a prize on the reward panel before its day is counted.
    if (_claiming)
        return;
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnTryShowInterAds.Dispatch();
    UIPanel::Close();
}

int PopupDailyReward::Today() const {
    GameManager* manager = GameManager::Existing();
    const int taken = manager ? manager->data.user.numDailyReward : 0;
    // The saved count keeps growing and only the remainder picks the slot: after 9 claims, 9 % 7 =
    // 2, the third prize.
    return taken % kDays;
}

void PopupDailyReward::UpdateItemStatus() {
    GameManager* manager = Gm();
    const bool canClaim = manager && manager->claimDailyReward && !_claiming;
    const int today = Today();
    for (std::size_t index = 0; index < items.size(); ++index) {
        // With today at 2, slots 0 and 1 get 2 and 1 (taken), slot 2 gets 0 (today's) and slot 3
        // gets -1 (later).
        if (items[index])
            items[index]->SetStatus(today - static_cast<int>(index), canClaim);
    }
}

engine::Routine PopupDailyReward::AutoUpdateTime() {
    GameManager* manager = Gm();
    ConfigManager* config = Cfg();
    // Nothing is claimable until the loop below has checked the time; if the prize is already due,
    // the flag turns true again without a wait.
    if (manager)
        manager->claimDailyReward = false;
    UpdateItemStatus();
    SetShown(timer, true);
    SetShown(rewardTitle, false);
    while (manager && config) {
        // The last claim is read anew each round, so a change made by SkipDay is noticed at the
        // next one.
        _remainingTime = RewardClock::Remaining(manager->data.user.lastDailyRewardClaim,
                                                config->gameCfg.dailyRewardInterval, RewardClock::Now());
        if (_remainingTime <= 0)
            break;
        if (timerText)
            timerText->text = RouletteButton::SecondToTime(_remainingTime);
        // Waits in real time, so a changed game time scale does not slow the countdown.
        co_await engine::WaitForSecondsRealtime{1};
    }
    if (manager)
        manager->claimDailyReward = true;
    SetShown(timer, false);
    SetShown(rewardTitle, true);
    UpdateItemStatus();
}

void PopupDailyReward::GetReward(int day) {
    GameManager* manager = Gm();
    RewardPopup* reward = rewardPopup.Get();
    // Only today's prize, only while due, and once: the buttons say so, a direct call is held to it too.
    if (!manager || !reward || !manager->claimDailyReward || _claiming || day != Today() + 1)
        return;
    const auto index = static_cast<std::size_t>(day - 1);
    if (index >= items.size() || !items[index])
        return;
    const DailyRewardItem& prize = *items[index];
    if (prize.type == ITEM_TYPE::SKIN) {
        reward->InitSkin(prize.skinEnum);
    } else {
        reward->InitCoin(prize.val);
    }
    // Set before the redraw, which reads it and turns off today's button while the prize is on the
    // panel.
    _claiming = true;
    UpdateItemStatus();
    // The listener checks this reference when the claim comes, as the popup may be gone by then.
    engine::Ref<PopupDailyReward> self(this);
    // Leaves TakeDay as the panel's one claim listener from here, so a claim does not count a day
    // twice.
    reward->OnClaim.RemoveAll();
    reward->OnClaim.Add(this, kClaimTag, [self] {
        if (self)
            self->TakeDay();
    });
    reward->Show(kRewardShowTime);
}

void PopupDailyReward::TakeDay() {
    // Cleared before the countdown restarts, because the routine's redraws read it.
    _claiming = false;
    if (GameManager* manager = Gm()) {
        UserData& user = manager->data.user;
        ++user.numDailyReward;
        // The next interval runs from the moment of the claim, not from when the prize became due.
        user.lastDailyRewardClaim = RewardClock::Now();
    }
    // The reward panel saves the claim with this day once every listener has run.
    StopRoutine(_countdown);
    _countdown = StartRoutine(AutoUpdateTime());
}

void PopupDailyReward::SkipDay() {
    engine::Ref<PopupDailyReward> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("SkipDay", [self] {
            GameManager* manager = GameManager::Existing();
            if (!manager)
                return;
            // Only the saved time is changed here; the running countdown picks it up and unlocks
            // the prize itself.
            manager->data.user.lastDailyRewardClaim = 0;
            manager->SaveNow();
        });
    }
}

}  // namespace game
