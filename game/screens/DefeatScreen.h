#pragma once

#include "engine/core/Object.h"
#include "game/flow/LevelResult.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

class SaveReplayButton;
class VLButton;

// The screen every mode opens when the player loses. Two ways on: a
// rewarded ad that puts the player back into the game (in an arena bonus
// level it skips the level instead), and, 3 s after the screen opens, a
// retry that pays 50 money of consolation and restarts after the rank or
// trophy popup.
class DefeatScreen : public UIPanel {
public:
    static constexpr float kRetryDelay = 3;  // seconds before the retry button shows
    static constexpr int kConsolation = 50;

    engine::Ref<VLButton> retryButton;
    engine::Ref<VLButton> skipLevelButton;   // revive, or skip in a bonus level
    engine::Ref<engine::ui::Label> levelLb;  // level or mode name
    engine::Ref<engine::ui::Label> reviveText;
    engine::Ref<SaveReplayButton> saveReplay;  // the run so far to the data folder
    float timer = kRetryDelay;

    // The open defeat screen, or null (a screen only hidden by the revive keeps it).
    static DefeatScreen* Instance() { return _instance.Get(); }
    // Opens the screen through the panel manager with the lost level's
    // result; null (logged by the manager) when the panel cannot be made.
    static DefeatScreen* Show(const LevelResult& result);
    // The panel's own opening stays callable beside this one.
    using UIPanel::OnAppear;
    void OnAppear(const LevelResult& result);
    // Texts by scene and level type, the retry hidden, the data saved, the AdMob banner.
    void Init(const LevelResult& result);

    // The retry: a paced interstitial try, 50 money, then the rank popup
    // (arena) or the trophy popup with a retry after it.
    void ClaimGold();
    // The revive or skip, for the "SkipLevel" rewarded ad: the level flow
    // revives the mode (a side mode without a revive changes nothing).
    void SkipLevel();

    int killCount() const { return _result.kills; }
    const LevelResult& result() const { return _result; }

    UiPanelType GetId() const override { return UiPanelType::DefeatScreen; }
    void OnDisappear() override;
    // Brings up the retry button once its delay is over.
    void Update() override;

    // Registers the "DefeatScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    void Revive();

    LevelResult _result;

    static inline engine::Ref<DefeatScreen> _instance;
};

}  // namespace game
