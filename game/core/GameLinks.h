#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/core/PushNotificationType.h"

namespace game {

// An analytics event parameter: name and value text.
using EventParameter = std::pair<std::string, std::string>;

// The calls the core makes into the parts of the game built on top of it
// (services, panels, ads, screens, arena, popups, audio). Those libraries
// depend on the core, so the core reaches them through these entries, which
// the app fills in when it wires the game together. An empty entry means the
// piece is not part of this build: the step is skipped, or for the two
// continuations (consent, scene load) the core goes on at once.
struct GameLinks {
    // GameServices.Init: analytics, remote configuration, attribution.
    std::function<void()> initServices;
    // PushNotificationManager.StartRequest / CancelNotification / ScheduleNotification.
    std::function<void()> startNotificationRequest;
    std::function<void(PushNotificationType)> cancelNotification;
    std::function<void(PushNotificationType, const std::string& content, int seconds)> scheduleNotification;
    // GUIManager.Init.
    std::function<void()> initPanels;
    // AdManager.Instance.admobController.Init(callback): the consent step,
    // which calls the callback once; AdManager.Init.
    std::function<void(std::function<void()> onDone)> initConsent;
    std::function<void()> initAds;
    // AdmobController.ShowPrivacyOptions: the consent form again, from the settings.
    std::function<void()> showPrivacyOptions;
    // AppOpenAdManager.showedFirstOpenAd.
    std::function<bool()> firstOpenAdShown;
    // RemoteConfigManager.shouldShowAds; none when no manager can be had.
    std::function<std::optional<bool>()> shouldShowAds;
    // AnalyticManager.LogEvent.
    std::function<void(const std::string& name, const std::vector<EventParameter>& parameters)> logEvent;
    // MainScreen.Show(levelType).
    std::function<void(LEVEL_TYPE)> showMainScreen;
    // GameController.currentLevelType (read and write) of the arena in play.
    std::function<LEVEL_TYPE()> currentLevelType;
    std::function<void(LEVEL_TYPE)> setCurrentLevelType;
    // PopupRate.Show.
    std::function<void()> showRatePopup;
    // AudioAssistant.PlayMusic(track, delay, delayStartFadeOut).
    std::function<void(const std::string& track, float delay, float delayStartFadeOut)> playMusic;
    // GUIManager.loadingUi.Progress(target, speed): the loading bar moves to
    // target at speed per second; a speed of 0 sets it at once.
    std::function<void(float target, float speed)> loadingProgress;

    // The links of this run; emptied by engine::ProcessState::ResetAll.
    static GameLinks& Current();
};

}  // namespace game
