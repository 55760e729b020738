#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class RewardPopup;
class RouletteItem;
class VLButton;

// The prize wheel. Eight slots, dealt anew at every opening: coins of nine
// values (none twice) and, while the player still has a locked skin, one
// skin. One spin is free after GameConfig::freeSpinInterval; while it waits,
// a rewarded ad buys a spin. Every spin also moves a ten-step progress bar
// whose 3rd, 5th and 10th steps add 500 coins, 1000 coins and a locked
// backpack (or 2000 coins) to the prize. The wheel turns for 5 s and stops
// with the prize at the pointer; the prize is claimed on the reward panel.
// While the wheel turns, or a prize waits for its claim, no spin starts and
// the popup does not close.
class PopupRoulette : public UIPanel {
public:
    engine::Ref<engine::Transform> spin;              // the wheel node that turns
    engine::Ref<engine::GameObject> progressReward1;  // milestone marks of spins 3, 5 and 10
    engine::Ref<engine::GameObject> progressReward2;
    engine::Ref<engine::GameObject> progressReward3;
    engine::Ref<engine::GameObject> clockIcon;  // shown while the free spin waits
    engine::Ref<VLButton> spinButton;
    engine::Ref<VLButton> spinButtonAds;
    engine::Ref<engine::ui::Label> spinText;
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<engine::ui::Image> progressBar;    // its fill shows the progress
    std::vector<engine::Ref<RouletteItem>> items;  // the slots in wheel order, 45 degrees apart
    engine::Ref<RewardPopup> rewardPopup;
    float skinRate = 12;                            // percent: the chance that a spin lands on the skin slot
    engine::Ref<engine::GameObject> spinButtonEff;  // the free-spin button's grey-out

    static constexpr float kSpinTime = 5;
    static constexpr int kProgressSteps = 10;

    // Opens the wheel; null (logged by the panel manager) without a template.
    static PopupRoulette* Show();
    // The open wheel, or null.
    static PopupRoulette* Instance() { return _instance.Get(); }
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupRoulette; }
    void OnAppear() override;
    void OnDisappear() override;
    // Closes unless the wheel turns or a prize waits for its claim.
    void Close() override;
    // Keeps the slots' pictures upright while the wheel turns.
    void LateUpdate() override;

    // The free spin, once its wait is over.
    void SpinFree();
    // A spin for the "SpinAds" rewarded ad.
    void SpinAds();
    // Deals the skin slot a fresh locked skin, or the whole wheel again in
    // coins when none is left.
    void UpdateSkinReward();

    bool isSpinning() const { return _isSpinning; }
    std::int64_t remainingTime() const { return _remainingTime; }
    int progress() const { return _progress; }
    int skinRewardIndex() const { return _skinRewardIndex; }
    // The slot the last spin stopped on, or -1.
    int lastTarget() const { return _lastTarget; }

    // The coin prizes a wheel is dealt from.
    static const std::vector<int>& CoinPool();

private:
    void Init();
    void InitItems();
    void Spin();
    void OnSpinEnd(int target);
    void UpdateProgress(float time);
    void SetWaiting(bool waiting);
    engine::Routine AutoUpdateTime();

    bool _isSpinning = false;
    std::int64_t _remainingTime = 0;
    int _progress = 0;
    int _skinRewardIndex = 0;
    int _lastTarget = -1;
    engine::RoutineHandle _countdown;

    static inline engine::Ref<PopupRoulette> _instance;
};

}  // namespace game
