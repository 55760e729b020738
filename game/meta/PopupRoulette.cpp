/*
 * Runs the prize wheel from the deal to the prize. Init deals the slots, sets the progress bar and
 * starts the countdown; SpinFree, or the ad callback of SpinAds, leads to Spin, which draws the
 * target slot before the wheel moves, and OnSpinEnd then hands the prizes to the reward panel. The
 * turn is therefore only a show of a result already fixed. _isSpinning and the reward panel's
 * IsShowing guard the spins and Close between them. The spin count and the time of the last free
 * spin live in the user data, so both carry over from one opening to the next.
 */
#include "game/meta/PopupRoulette.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/RewardClock.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/RouletteButton.h"
#include "game/meta/RouletteItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/MoneyClaimFx.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

// The angle in Spin adds whole turns as slots * turns * 45, which is a multiple of 360 for eight
// slots only. Another slot count needs another value here.
constexpr float kSlotDegrees = 45;
constexpr float kButtonOffset = 240;  // the spin buttons side by side
constexpr float kRewardShowTime = 0.3f;
constexpr int kFirstMilestone = 3;
constexpr int kSecondMilestone = 5;
constexpr int kFirstMilestoneCoins = 500;
constexpr int kSecondMilestoneCoins = 1000;
constexpr int kLastMilestoneCoins = 2000;  // when every backpack is owned

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The milestone's parent node pops, then the mark shows.
void Pulse(const engine::Ref<engine::GameObject>& mark) {
    if (!mark)
        return;
    // The scale is put back to 1 after the kill, so a pop cut short does not become the base of
    // the next one. Two yoyo loops go up to 1.1 and back to 1.
    if (engine::Transform* parent = mark->transform().parent()) {
        engine::Tween::Kill(parent);
        parent->SetLocalScale({1, 1, 1});
        engine::Tween::Scale(*parent, 1.1f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    }
    mark->SetActive(true);
}

}  // namespace

const std::vector<int>& PopupRoulette::CoinPool() {
    static const std::vector<int> pool{50, 100, 200, 300, 500, 700, 1000, 1500, 2000};
    return pool;
}

PopupRoulette* PopupRoulette::Show() {
    auto* panel = GUIManager::NewPanelAs<PopupRoulette>(UiPanelType::PopupRoulette);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->OnAppear();
    return panel;
}

void PopupRoulette::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupRoulette::Init() {
    _isSpinning = false;
    InitItems();
    UpdateProgress(0);
    // The old countdown is stopped first, so two routines never write to the same label and
    // buttons.
    StopRoutine(_countdown);
    _countdown = StartRoutine(AutoUpdateTime());
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner(AdsNetwork::Admob);
}

void PopupRoulette::OnDisappear() {
    UIPanel::OnDisappear();
    // Coins of a claim still in the air when the popup goes are paid at once.
    if (rewardPopup && rewardPopup->moneyClaimFx)
        rewardPopup->moneyClaimFx->PayOutstanding();
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnTryShowInterAds.Dispatch();
    StopRoutine(_countdown);
    // Cleared only if it still points here; a panel shown since then keeps its place.
    if (_instance == this)
        _instance.Reset();
}

void PopupRoulette::Close() {
    if (_isSpinning || (rewardPopup && rewardPopup->IsShowing()))
        return;
    UIPanel::Close();
}

// The slots are children of the turning node and would tilt with it. Writing the identity rotation
// every frame cancels the tilt, while their positions still travel round.
void PopupRoulette::LateUpdate() {
    for (const auto& item : items) {
        if (item)
            item->transform().SetRotation(engine::Quat{1, 0, 0, 0});
    }
}

void PopupRoulette::InitItems() {
    ConfigManager* config = Cfg();
    const Skin skin = config ? config->GetRandomLockedSkin() : Skin::Default;
    engine::Random& random = engine::Random::Shared();
    // Drawn even when no skin is locked. That slot then gets coins, but Spin still lands on it
    // with the skinRate chance.
    _skinRewardIndex = random.Range(0, static_cast<int>(items.size()));
    std::vector<int> pool = CoinPool();
    for (std::size_t index = 0; index < items.size(); ++index) {
        RouletteItem* item = items[index].Get();
        if (!item)
            continue;
        if (skin != Skin::Default && static_cast<int>(index) == _skinRewardIndex) {
            item->InitSkin(skin);
            continue;
        }
        // Each value dealt leaves the pool, so none comes twice. The pool must hold at least as
        // many values as there are coin slots: nine for eight slots leaves one over.
        const int pick = random.Range(0, static_cast<int>(pool.size()));
        item->InitCoin(pool[static_cast<std::size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
}

void PopupRoulette::UpdateSkinReward() {
    ConfigManager* config = Cfg();
    const Skin skin = config ? config->GetRandomLockedSkin() : Skin::Default;
    const auto index = static_cast<std::size_t>(_skinRewardIndex);
    // Only the skin slot changes here; the coin slots keep their values.
    if (skin != Skin::Default && index < items.size() && items[index]) {
        items[index]->InitSkin(skin);
    } else {
        InitItems();
    }
}

void PopupRoulette::SetWaiting(bool waiting) {
    if (VLButton* button = spinButton.Get()) {
        button->interactable = !waiting;
        // Alone, the free spin takes the middle; beside the ad spin, the left.
        if (auto* rect = button->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({waiting ? -kButtonOffset : 0.0f, rect->anchoredPosition().y});
    }
    SetShown(spinButtonEff, waiting);
    SetShown(clockIcon, waiting);
    if (VLButton* button = spinButtonAds.Get())
        button->gameObject().SetActive(waiting);
}

engine::Routine PopupRoulette::AutoUpdateTime() {
    SetWaiting(true);
    GameManager* manager = Gm();
    ConfigManager* config = Cfg();
    while (manager && config) {
        // Worked out afresh from the stored time on each pass, so late ticks do not add up to an
        // error. A result of zero or less ends the wait.
        _remainingTime = RewardClock::Remaining(manager->data.user.lastFreeSpinTime,
                                                config->gameCfg.freeSpinInterval, RewardClock::Now());
        if (_remainingTime <= 0)
            break;
        if (spinText)
            spinText->text = RouletteButton::SecondToTime(_remainingTime);
        co_await engine::WaitForSecondsRealtime{1};
    }
    SetWaiting(false);
    // The wheel is its own witness that the wait is over, with or without the main screen's button.
    if (manager)
        manager->freeSpin = true;
    if (spinText)
        spinText->text = "SPIN";
}

void PopupRoulette::SpinFree() {
    GameManager* manager = Gm();
    if (!manager || !manager->freeSpin || _isSpinning)
        return;
    // Tested before the free spin is taken: Spin would refuse for the same reason, and the free
    // spin would be gone.
    if (rewardPopup && rewardPopup->IsShowing())
        return;
    // Taken now: the button's next tick would only say so within a second.
    manager->freeSpin = false;
    Spin();
    // Written before the countdown restarts, because the routine reads it. With the old time it
    // could find the wait over and grant the free spin again.
    manager->data.user.lastFreeSpinTime = RewardClock::Now();
    StopRoutine(_countdown);
    _countdown = StartRoutine(AutoUpdateTime());
}

void PopupRoulette::SpinAds() {
    if (_isSpinning || (rewardPopup && rewardPopup->IsShowing()))
        return;
    // The ad may end after the popup has gone, so the callback tests the reference. Spin repeats
    // the guards, since the state may have changed meanwhile.
    engine::Ref<PopupRoulette> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("SpinAds", [self] {
            if (self)
                self->Spin();
        });
    }
}

void PopupRoulette::Spin() {
    // A prize still on the panel would be added to the next one.
    if (_isSpinning || items.empty() || (rewardPopup && rewardPopup->IsShowing()))
        return;
    _isSpinning = true;
    // Counted before UpdateProgress, which derives the step from this number; OnSpinEnd later
    // reads that step for the bonus.
    if (GameManager* manager = Gm())
        ++manager->data.user.numSpin;
    UpdateProgress(0.5f);

    const int slots = static_cast<int>(items.size());
    engine::Random& random = engine::Random::Shared();
    const float roll = random.Range(0.0f, 100.0f);
    int target = _skinRewardIndex;
    // With skinRate 12, a roll of 7 keeps the skin slot and a roll of 40 draws again until another
    // slot comes up. With a single slot that loop could not end, hence the slots test.
    if (!(roll < skinRate) && slots > 1) {
        do {
            target = random.Range(0, slots);
        } while (target == _skinRewardIndex);
    }
    const int turns = random.Range(5, 8);
    _lastTarget = target;
    engine::Transform* wheel = spin.Get();
    // Without a wheel node there is nothing to turn, so the prize is given at once.
    if (!wheel) {
        OnSpinEnd(target);
        return;
    }
    // For target 2 and 5 turns: -45 * (2 + 40) = -1890 degrees, five full turns and 90 more
    // clockwise. Slot 2 stands 90 degrees anticlockwise of the pointer, so it ends under it.
    const float angle = -kSlotDegrees * static_cast<float>(target + slots * turns);
    engine::Ref<PopupRoulette> self(this);
    engine::Tween::Kill(wheel);
    engine::Tween::LocalRotate(*wheel, {0, 0, angle}, kSpinTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, target] {
            if (self)
                self->OnSpinEnd(target);
        });
}

void PopupRoulette::OnSpinEnd(int target) {
    _isSpinning = false;
    RewardPopup* reward = rewardPopup.Get();
    const auto index = static_cast<std::size_t>(target);
    if (!reward || index >= items.size() || !items[index])
        return;
    const RouletteItem& prize = *items[index];
    if (prize.type == ITEM_TYPE::SKIN) {
        reward->InitSkin(prize.skinEnum);
    } else {
        reward->InitCoin(prize.value);
    }
    // The bonus comes on top of the slot's prize: a 300 slot on step 3 hands the panel 300 and 500
    // before it is shown.
    if (_progress == kFirstMilestone) {
        reward->InitCoin(kFirstMilestoneCoins);
    } else if (_progress == kSecondMilestone) {
        reward->InitCoin(kSecondMilestoneCoins);
    } else if (_progress == kProgressSteps) {
        ConfigManager* config = Cfg();
        const BACKPACK backpack = config ? config->GetRandomLockedBackpack() : BACKPACK::NONE;
        if (backpack != BACKPACK::NONE) {
            reward->InitBackpack(backpack);
        } else {
            reward->InitCoin(kLastMilestoneCoins);
        }
    }
    reward->Show(kRewardShowTime);
}

void PopupRoulette::UpdateProgress(float time) {
    GameManager* manager = Gm();
    const int spins = manager ? manager->data.user.numSpin : 0;
    // Runs from 1 to 10 and not from 0 to 9, so the last milestone can be reached: spin 10 gives
    // 10, spin 11 gives 1. Zero means no spin yet.
    _progress = spins <= 0 ? 0 : (spins - 1) % kProgressSteps + 1;
    if (progressText)
        progressText->text = "Progress: " + std::to_string(_progress) + "/" + std::to_string(kProgressSteps);
    // On the milestone step itself the mark stays hidden until the bar has filled and Pulse shows
    // it. The step never exceeds 10, so the third mark is shown by Pulse alone.
    SetShown(progressReward1, _progress > kFirstMilestone);
    SetShown(progressReward2, _progress > kSecondMilestone);
    SetShown(progressReward3, _progress > kProgressSteps);
    engine::ui::Image* bar = progressBar.Get();
    if (!bar)
        return;
    // A bar full from step 10 starts the next round at empty; otherwise it would run backwards
    // from 1 to 0.1.
    if (bar->fillAmount() >= 1)
        bar->SetFillAmount(0);
    engine::Tween::Kill(bar);
    const int reached = _progress;
    engine::Ref<PopupRoulette> self(this);
    engine::ui::UiTweens::Fill(*bar, static_cast<float>(reached) / kProgressSteps, time)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, reached] {
            if (!self)
                return;
            if (reached == kFirstMilestone)
                Pulse(self->progressReward1);
            else if (reached == kSecondMilestone)
                Pulse(self->progressReward2);
            else if (reached == kProgressSteps)
                Pulse(self->progressReward3);
        });
}

}  // namespace game
