#pragma once

#include <string_view>

#include "game/core/PanelType.h"

namespace game {

// The identity of a panel. The numbers are fixed (24 is not used); the kind
// of a panel follows from its name (see PanelKindOf).
enum class UiPanelType : int {
    None = 0,
    MainScreen = 1,
    PopupSetting = 2,
    VictoryScreen = 3,
    DefeatScreen = 4,
    ContinueScreen = 5,
    PopupRate = 6,
    PopupTutorial = 7,
    PopupNoInternet = 8,
    PopupNotification = 9,
    PopupWarning = 10,
    PlayScreen = 11,
    DemoPopup = 12,
    DemoBottomPopup = 13,
    DemoSidePopup = 14,
    ScreenDemoShop = 15,
    PopupOnlineReward = 16,
    PopupLuckyWheel = 17,
    PopupOfflineReward = 18,
    PopupChestRoom = 19,
    PopupDailyReward = 20,
    PopupLeaderboard = 21,
    PopupUnlockProgress = 22,
    PopupShop = 23,
    PopupRank = 25,
    PopupRoulette = 26,
    PopupConsent = 27,
    PopupInterAdsNotif = 28,
    ColorRacePlayScreen = 29,
    ChallengePlayScreen = 30,
    PopupChangeMode = 31,
    PopupTrophyCount = 32,
    PopupBreakAds = 33,
    SdkPlaceHolder = 34,
    PopupPause = 35,           // the game's own: the pause menu of a level
    PopupCredits = 36,         // the game's own: version and licences
    PopupRecords = 37,         // the game's own: the personal bests
    PopupPractice = 38,        // the game's own: a practice match's set-up
    PopupPracticeResult = 39,  // the game's own: a practice match's results
};

// The constant's name ("PopupShop"); "" for a number that names no constant.
std::string_view UiPanelTypeName(UiPanelType type);
// The kind the panel's name gives (GameHelper::GetPanelType), worked out once per type.
PanelType PanelKindOf(UiPanelType type);

}  // namespace game
