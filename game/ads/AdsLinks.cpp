/*
 * Fills the core's ad hooks with functions that look up the ad singletons when they are called, so
 * the game's core can start and question the ads without including their headers.
 */
#include "game/ads/AdsLinks.h"

#include <utility>

#include "engine/services/AdsServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdmobController.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/GadsmeController.h"
#include "game/ads/PopupBreakAds.h"
#include "game/ads/PopupInterAdsNotif.h"
#include "game/ads/SdkOverlay.h"
#include "game/core/GameLinks.h"
#include "game/popups/PopupNoInternet.h"
#include "game/popups/PopupNotification.h"

namespace game {

void RegisterAdPanelTemplates() {
    PopupInterAdsNotif::RegisterTemplate();
    PopupBreakAds::RegisterTemplate();
    PopupNoInternet::RegisterTemplate();
    PopupNotification::RegisterTemplate();
}

void LinkAds(GameLinks& links) {
    links.initConsent = [](std::function<void()> onDone) {
        AdManager* ads = AdManager::Instance();
        AdmobController* admob = ads ? ads->admobController.Get() : AdmobController::Instance();
        GadsmeController::Instance();
        // The continuation must run in either case, as the game's start waits for it: the
        // controller takes it over, or it runs at once when there is none.
        if (admob) {
            admob->Init(std::move(onDone));
        } else if (onDone) {
            onDone();
        }
    };
    links.initAds = [] {
        if (AdManager* ads = AdManager::Instance())
            ads->Init();
    };
    links.showPrivacyOptions = [] { AdmobController::ShowPrivacyOptions(); };
    links.firstOpenAdShown = [] { return AppOpenAdManager::showedFirstOpenAd; };
    // The earlier function is moved into the lambda before the assignment replaces it. The local
    // switch can only turn ads off; otherwise the remote answer passes through, with nullopt when
    // no remote switch was linked.
    links.shouldShowAds = [remoteSwitch = std::move(links.shouldShowAds)]() -> std::optional<bool> {
        if (engine::AdsServices::AdsSwitchedOff())
            return false;
        return remoteSwitch ? remoteSwitch() : std::nullopt;
    };
    // Static because its address is handed over and must stay valid after this function returns.
    static SdkOverlay overlay;
    engine::AdsServices::SetOverlay(&overlay);
    RegisterAdPanelTemplates();
}

}  // namespace game
