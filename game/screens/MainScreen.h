#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameTypes.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class ProgressBar;
class ShopReward;

// The home screen of each game scene. Opening it prepares the next game of
// the current mode (the arena level for the saved level number and the
// given type, or the side mode's set-up behind a short camera intro) and
// shows the title, the player's name field and the entry points of the
// meta-game. A press on the play field starts the game; while the player
// idles here, an interstitial is offered at the remote idle interval.
class MainScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> levelLabel;
    engine::Ref<engine::ui::InputField> nameInput;
    engine::Ref<engine::GameObject> gift;        // a skin is still to be won by level progress
    engine::Ref<engine::GameObject> tutDetail;   // shown only before an ordinary arena level
    engine::Ref<ProgressBar> progressBar;        // the arena's theme progress
    engine::Ref<engine::GameObject> comingSoon;  // a side mode that is not built yet
    engine::Ref<engine::ui::Label> moneyLabel;
    engine::Ref<engine::Transform> moneyIcon;  // the top bar's coin, where flying coins land
    engine::Ref<ShopReward> reward;            // the online gift's money reward

    // The meta-game popups opened from here. Each popup's feature installs
    // its opener; the button of a missing one is hidden.
    struct EntryPoints {
        std::function<void()> openShop;
        std::function<void()> openRoulette;
        std::function<void()> openDailyReward;
        std::function<void()> openRecords;
        // Shows the online gift's money reward of the given amount; calls
        // onClaim each time the player claims it (the reward pays itself).
        std::function<void(int money, std::function<void()> onClaim)> showGiftReward;
    };
    static inline EntryPoints entryPoints;

    // The online gift's money.
    static constexpr int kOnlineGiftMoney = 1000;

    // Opens the main screen and prepares a game of the current mode with
    // that level type; null (logged by the panel manager) without a template.
    static MainScreen* Show(LEVEL_TYPE levelType);
    // The open main screen, or null.
    static MainScreen* Instance() { return _instance.Get(); }
    // Registers the "MainScreen" template with the panel templates.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::MainScreen; }
    // The panel's appear step, then Init(levelType).
    void OnAppear(LEVEL_TYPE levelType);
    // A plain reappearance (the panel manager going back) is one for an ordinary level.
    void OnAppear() override { OnAppear(LEVEL_TYPE::DEFAULT); }
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void Update() override;

    // Title by scene and level type, the tutorial details and the name field.
    void UpdateText(LEVEL_TYPE levelType);
    // Starts the game of the current mode, unless the intro still runs or
    // the device is offline (then the no-internet notice opens).
    void StartGame();
    // UserData.name := the name field's text, cleaned (PlayerNameText::Clean).
    void ChangeName();
    void OpenSetting();
    void OpenRoulette();
    void OpenDailyReward();
    // The records card (the personal bests).
    void OpenRecords();
    void OpenShop();
    void OpenChangeModePopup();
    // Only while the game manager's claimGift is set: the 1000-coin gift;
    // its claim restarts the play-time clock and logs "ClaimOnlineGift".
    void OpenGift();

    // Seconds left before the idle interstitial is tried.
    float idleTime() const { return _idleTime; }

private:
    void Init(LEVEL_TYPE levelType);
    engine::Routine IntroRoutine(SceneIndex scene, float blend);
    void SetCanvasShown(bool shown);
    bool CanvasShown() const;
    void RefreshMoney(bool changed);
    void RefreshEntryPoints();
    static SceneIndex CurrentScene();
    static float IdleInterval();
    // The screen is the one in front with nothing over it: no popup, no
    // full-screen ad, no loading screen, no camera intro. Only such time
    // counts towards the idle interstitial.
    bool Uncovered() const;

    float _idleTime = 0;

    static inline engine::Ref<MainScreen> _instance;
};

}  // namespace game
