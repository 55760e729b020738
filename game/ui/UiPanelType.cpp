/*
 * Turns a panel's number into its name and its kind, using the number as the index into a table of
 * names and a table of kinds built from it on first use.
 */
#include "game/ui/UiPanelType.h"

#include <array>

#include "game/core/GameHelper.h"

namespace game {

namespace {

constexpr int kTypeCount = 40;

// Position is identity here: entry 24 holds the place of the unused number, so PopupRank stays at
// index 25. A new constant needs its name at its own number and a larger kTypeCount.
constexpr std::array<std::string_view, kTypeCount> kNames = {
    "None",
    "MainScreen",
    "PopupSetting",
    "VictoryScreen",
    "DefeatScreen",
    "ContinueScreen",
    "PopupRate",
    "PopupTutorial",
    "PopupNoInternet",
    "PopupNotification",
    "PopupWarning",
    "PlayScreen",
    "DemoPopup",
    "DemoBottomPopup",
    "DemoSidePopup",
    "ScreenDemoShop",
    "PopupOnlineReward",
    "PopupLuckyWheel",
    "PopupOfflineReward",
    "PopupChestRoom",
    "PopupDailyReward",
    "PopupLeaderboard",
    "PopupUnlockProgress",
    "PopupShop",
    "",
    "PopupRank",
    "PopupRoulette",
    "PopupConsent",
    "PopupInterAdsNotif",
    "ColorRacePlayScreen",
    "ChallengePlayScreen",
    "PopupChangeMode",
    "PopupTrophyCount",
    "PopupBreakAds",
    "SdkPlaceHolder",
    "PopupPause",
    "PopupCredits",
    "PopupRecords",
    "PopupPractice",
    "PopupPracticeResult",
};

const std::array<PanelType, kTypeCount>& Kinds() {
    static const std::array<PanelType, kTypeCount> kinds = [] {
        std::array<PanelType, kTypeCount> table{};
        for (int index = 0; index < kTypeCount; ++index)
            table[index] = GameHelper::GetPanelType(kNames[index]);
        return table;
    }();
    return kinds;
}

}  // namespace

std::string_view UiPanelTypeName(UiPanelType type) {
    int index = static_cast<int>(type);
    return index >= 0 && index < kTypeCount ? kNames[index] : std::string_view{};
}

PanelType PanelKindOf(UiPanelType type) {
    int index = static_cast<int>(type);
    // The range check comes first, so a number outside 0 to 39 gives None without building or
    // reading the table.
    return index >= 0 && index < kTypeCount ? Kinds()[index] : PanelType::None;
}

}  // namespace game
