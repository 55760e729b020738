/*
 * Decides whether, when and through which network an ad may appear, and leaves the showing to the
 * mediation and AdMob controllers. Unasked interstitials pass from the cooldown check to the
 * readiness check and then, directly or after a notice, to the controller; rewarded ads skip the
 * cooldown and the popup check. Callbacks of the current fullscreen ad are held in shared fields,
 * so each accepted request replaces those of the one before. A bit mask of fullscreen ads on
 * screen drives the world's pause.
 */
#include "game/ads/AdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AdsServices.h"
#include "game/ads/AdmobController.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/PopupInterAdsNotif.h"
#include "game/core/GameManager.h"
#include "game/popups/PopupNoInternet.h"
#include "game/popups/PopupNotification.h"
#include "game/services/AnalyticManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace game {

// Binds a controller only for the Max network, preferring the one already assigned, then one on
// this object, then a new one. With no controller bound, the readiness queries answer false and
// Init does nothing.
void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    if (network == AdsNetwork::Max) {
        if (!maxMediation) {
            MaxMediationController* onThisObject = GetComponent<MaxMediationController>();
            maxMediation = onThisObject ? onThisObject : gameObject().AddComponent<MaxMediationController>();
        }
        _boundController = maxMediation;
    }
    if (!admobController)
        admobController = AdmobController::Instance();
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
        remote->Bind(RemoteConfigManager::kInterAdsCooldown, &interCooldown, Life());
    // Every popup that opens asks for the mediation banner.
    UIPanel::popupBannerRequest = [] {
        // The hook captures nothing and looks the manager up on each call, so it may outlive this
        // object.
        if (AdManager* ads = AdManager::Existing())
            ads->ShowBanner(AdsNetwork::IronSource);
    };
}

IMediationController* AdManager::mediationController() const {
    return _boundController.Get();
}

void AdManager::Init() {
    IMediationController* controller = mediationController();
    if (!controller)
        return;
    // The player's consent outranks the mediation SDK: without it no ad of any kind is asked for.
    if (!engine::AdsServices::ConsentAllowsAdRequests()) {
        engine::Log::Info("Ads: consent does not allow ad requests; the mediation network is not started");
        return;
    }
    controller->Init();
}

// Applies a consent change in either direction while the game runs. Withdrawal hides the banners
// and returns before any request is made; it does not close a fullscreen ad already on screen.
void AdManager::FollowConsent() {
    if (!engine::AdsServices::ConsentAllowsAdRequests()) {
        engine::Log::Info("Ads: consent withdrawn; no ad is requested from now on");
        HideBanner();
        return;
    }
    engine::Log::Info("Ads: consent given; ads are requested");
    if (IMediationController* controller = mediationController())
        controller->RequestAgain();
    if (AdmobController* admob = admobController.Get()) {
        // If AdMob already started, only the app-open requests need resuming; otherwise the SDK is
        // started first.
        if (admob->isInited()) {
            if (AppOpenAdManager* aoa = admob->aoaManager.Get())
                aoa->StartRequestAoa();
        } else {
            admob->StartMobileAds();
        }
    }
}

bool AdManager::IsInterstitialAdReady() {
    IMediationController* controller = mediationController();
    return controller && controller->IsInterstitialLoaded();
}

bool AdManager::IsRewardAdReady() {
    IMediationController* controller = mediationController();
    return controller && controller->IsRewardedAdLoaded();
}

bool AdManager::IsBannerAdReady() {
    IMediationController* controller = mediationController();
    return controller && controller->IsBannerAdLoaded();
}

namespace {
std::uint8_t BitOf(AdManager::FullscreenAd ad) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(ad));
}
}  // namespace

// Each kind owns one bit, so a repeated report of the same kind changes nothing and one matching
// OnFullscreenAdGone clears it.
void AdManager::OnFullscreenAdShown(FullscreenAd ad) {
    _fullscreenAdsShowing |= BitOf(ad);
    world().SetPaused(engine::PauseReason::FullscreenAd, true);
}

// The pause ends only with the last kind. With kinds 0 and 1 up the mask is 3; when kind 0 goes it
// is 2, and the world stays paused.
void AdManager::OnFullscreenAdGone(FullscreenAd ad) {
    _fullscreenAdsShowing &= static_cast<std::uint8_t>(~BitOf(ad));
    if (_fullscreenAdsShowing == 0)
        world().SetPaused(engine::PauseReason::FullscreenAd, false);
}

// The pause is held by the world, not by this object, so it has to be lifted here or it would
// outlast the manager.
void AdManager::OnDestroy() {
    if (_fullscreenAdsShowing != 0)
        world().SetPaused(engine::PauseReason::FullscreenAd, false);
}

// Guards ads the player did not ask for: they must not cover another fullscreen ad, the pause menu
// or a popup waiting for an answer. Popups whose reference is already empty are skipped, and
// without a GUI manager there is no popup to protect.
bool AdManager::UnaskedAdMayStart() const {
    if (IsFullscreenAdShowing() || world().IsPausedFor(engine::PauseReason::PauseMenu))
        return false;
    const GUIManager* gui = GUIManager::Existing();
    if (!gui)
        return true;
    for (const engine::Ref<UIPanel>& popup : gui->showingPopups()) {
        if (const UIPanel* shown = popup.Get(); shown && shown->WaitsForAnswer())
            return false;
    }
    return true;
}

bool AdManager::TryShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                      Callback onFinish) {
    // Refused like a try inside the cooldown: nothing changes, the pacing keeps its meaning.
    if (!UnaskedAdMayStart())
        return false;
    const double now = engine::Time::time();
    // The gap must be strictly longer than the cooldown: with 30 seconds and a last time of 100, a
    // try at 130 is refused and one at 130.5 passes. The negated form also refuses when the
    // cooldown is not a number.
    if (!(now - _lastTimeShowInter > interCooldown))
        return false;
    // The finish callback can arrive after this manager is gone, so it holds a reference that is
    // checked instead of a bare this.
    engine::Ref<AdManager> self(this);
    Callback chained = [onFinish = std::move(onFinish), self] {
        if (onFinish)
            onFinish();
        // Stamping again at the finish makes the cooldown count from the end of the ad, not from
        // its start.
        if (AdManager* manager = self.Get())
            manager->ResetInterCooldown();
    };
    // Stamped before the attempt, so a try that finds no ad loaded also has to wait out the
    // cooldown.
    _lastTimeShowInter = now;
    return ShowInterstitialAd(placement, notif, std::move(onStart), std::move(chained));
}

// True means the request was accepted, not that an ad appeared: after a notice,
// ShowInterstitialNow may still drop it. This method itself does not look at the cooldown.
bool AdManager::ShowInterstitialAd(const std::string& placement, bool notif, Callback onStart,
                                   Callback onFinish) {
    if (!GameManager::EnableAds())
        return false;
    if (!IsInterstitialAdReady()) {
        if (!GameManager::NetworkAvailable())
            PopupNoInternet::Show();
        AnalyticManager::LogEvent("monetize_novideo_inter");
        return false;
    }
    onStartFullscreenAds = std::move(onStart);
    onFinishFullscreenAds = std::move(onFinish);
    // Clears the reward left by an earlier rewarded ad, so that an interstitial cannot grant it.
    onGetRewardedAds = nullptr;
    if (notif) {
        engine::Ref<AdManager> self(this);
        PopupInterAdsNotif::Show(
            [self, placement] {
                if (AdManager* manager = self.Get())
                    manager->ShowInterstitialNow(placement);
            },
            kInterNoticeSeconds);
    } else {
        ShowInterstitialNow(placement);
    }
    return true;
}

void AdManager::ShowInterstitialNow(const std::string& placement) {
    IMediationController* controller = mediationController();
    // The notice counted down; what came up meanwhile (a popup that asks
    // something, the pause menu) keeps the ad from covering it.
    if (!controller || !UnaskedAdMayStart())
        return;
    controller->OnStartWatchFullscreenAds();
    controller->ShowInterstitial(placement);
}

// With ads disabled the reward is granted at once, yet the result is false and neither onStart nor
// onFinish runs. Callers must not read false as "no reward".
bool AdManager::ShowRewardedAds(const std::string& placement, Callback onGetReward, Callback onStart,
                                Callback onFinish) {
    if (!GameManager::EnableAds()) {
        if (onGetReward)
            onGetReward();
        return false;
    }
    if (IsRewardAdReady()) {
        onStartFullscreenAds = std::move(onStart);
        onFinishFullscreenAds = std::move(onFinish);
        onGetRewardedAds = std::move(onGetReward);
        // No null check is needed, because IsRewardAdReady is true only with a controller bound.
        IMediationController* controller = mediationController();
        controller->OnStartWatchFullscreenAds();
        controller->ShowRewardedAd(placement);
        return true;
    }
    if (GameManager::NetworkAvailable()) {
        PopupNotification::Show(kNoRewardVideoText, kNoRewardVideoSeconds);
    } else {
        PopupNoInternet::Show();
    }
    return false;
}

// Both networks' banners are hidden first so that two never overlap; a call that then finds no
// mediation banner loaded therefore leaves the screen without one.
bool AdManager::ShowBanner(AdsNetwork adsNetwork) {
    if (!GameManager::EnableAds())
        return false;
    HideBanner();
    switch (adsNetwork) {
        case AdsNetwork::Admob:
            if (AdmobController* admob = admobController.Get())
                admob->LoadBannerAd();
            return true;
        // This value stands for whichever mediation controller is bound, which is why the popup
        // hook passes it even though Awake binds the Max one.
        case AdsNetwork::IronSource:
            if (IsBannerAdReady()) {
                mediationController()->ShowBanner();
                return true;
            }
            return false;
        case AdsNetwork::Max:
            break;
    }
    return false;
}

void AdManager::HideBanner() {
    if (IMediationController* controller = mediationController())
        controller->HideBanner();
    if (AdmobController* admob = admobController.Get())
        admob->CloseBanner();
}

void AdManager::ResetInterCooldown() {
    _lastTimeShowInter = engine::Time::time();
}

}  // namespace game
