#pragma once

#include "engine/core/Object.h"
#include "game/flow/LevelResult.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

class MoneyClaimFx;
class MultiplierBar;
class SaveReplayButton;
class VLButton;

// The screen every mode opens when the player wins. It pays the level's
// reward, 100 + 10 x kills, either plainly or multiplied by the swinging bar
// for a rewarded ad (free the very first time), flies the coins into the
// money counter, then hands over to the kill-rank popup (arena) or the
// trophy popup (color race, challenge). One claim per showing; the plain
// claim shows up 3 s after the screen opens, unless the multiplied claim is
// free.
class VictoryScreen : public UIPanel {
public:
    static constexpr float kClaimDelay = 3;  // seconds before the plain claim shows
    static constexpr int kCoins = 10;
    static constexpr float kCoinInterval = 0.05f;
    static constexpr const char* kFreeRewardKey = "VictoryScreen";

    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Ref<VLButton> claimBtn;            // the plain claim
    engine::Ref<engine::ui::Label> rewardLb;   // the base reward
    engine::Ref<engine::ui::Label> levelLb;    // level or mode name
    engine::Ref<engine::ui::Label> newBestLb;  // "New best!", shown when the level beat a personal best
    engine::Ref<engine::GameObject> adsIcon;   // ad badge of the multiplied claim
    engine::Ref<engine::ui::Label> claimAdsTxt;
    engine::Ref<MultiplierBar> multiplierBar;
    engine::Ref<SaveReplayButton> saveReplay;  // the run so far to the data folder
    engine::Ref<VLButton> killCamBtn;          // the level's last knock-out again (arena levels)
    int rewardGold = 0;                        // the money to pay; multiplied on an ad claim
    float timer = kClaimDelay;
    bool gotReward = false;

    // The open victory screen, or null.
    static VictoryScreen* Instance() { return _instance.Get(); }
    // Opens the screen through the panel manager with the won level's
    // result; null (logged by the manager) when the panel cannot be made.
    static VictoryScreen* Show(const LevelResult& result);
    // The panel's own opening stays callable beside this one.
    using UIPanel::OnAppear;
    void OnAppear(const LevelResult& result);
    // Fills the screen for a win with result.kills kills (see the class comment).
    void Init(const LevelResult& result);

    // The plain claim: the base reward, then the break card and the rank.
    void Claim();
    // The multiplied claim: free the first time, otherwise after a rewarded ad.
    void ClaimAds();
    // The multiplied claim's label: "CLAIM " and the reward times the bar's multiplier.
    void UpdateMultiplyRewardValue();
    // Asks the app to show the level's last knock-out again (KillCamRequest).
    void WatchKillCam();
    // After the coins: the kill-rank popup (arena) or the trophy popup with the main screen after it.
    void ShowRank();

    int killCount() const { return _result.kills; }
    // The level's result with this showing's claim (reward and multiplier) once one is made.
    const LevelResult& result() const { return _result; }
    bool isFree() const { return _isFree; }

    UiPanelType GetId() const override { return UiPanelType::VictoryScreen; }
    void OnDisappear() override;
    // Brings up the plain claim once its delay is over.
    void Update() override;

    // Registers the "VictoryScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    void RewardMultipliedClaim();

    LevelResult _result;
    bool _isFree = false;

    static inline engine::Ref<VictoryScreen> _instance;
};

}  // namespace game
