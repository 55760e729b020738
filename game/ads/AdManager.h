#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ads/AdsNetwork.h"
#include "game/ads/IMediationController.h"
#include "game/core/Singleton.h"

namespace game {

class AdmobController;
class MaxMediationController;

// The one entry point through which every screen asks for an ad: paced
// interstitials (a cooldown between two tries, an optional count-down notice
// first), rewarded videos and banners. It hides which network serves them:
// full-screen ads and the mediation banner go to the mediation controller,
// the collapsible banners to the AdMob controller. When no ad can be had it
// shows the no-internet popup or the "no video" notice. It does nothing
// until the game manager calls Init, and lives for the whole run.
//
// A full-screen request's start, finish and reward callbacks wait in the
// three slots below until the next request overwrites them; the mediation
// controller runs them.
class AdManager : public Singleton<AdManager> {
public:
    // A callback slot; several callbacks are chained into one.
    using Callback = std::function<void()>;
    // The full-screen ads that can cover the game.
    enum class FullscreenAd : std::uint8_t { Interstitial, Rewarded, AppOpen };

    static constexpr const char* kNoRewardVideoText = "No reward video available! Try again later.";
    static constexpr float kNoRewardVideoSeconds = 3;
    static constexpr int kInterNoticeSeconds = 2;

    AdsNetwork network = AdsNetwork::Max;              // only Max binds a controller
    engine::Ref<MaxMediationController> maxMediation;  // made on this object when not set
    engine::Ref<AdmobController> admobController;      // the AdMob singleton when not set
    Callback onStartFullscreenAds;
    Callback onFinishFullscreenAds;
    Callback onGetRewardedAds;  // empty for interstitials
    // From the controller's start-watching step to its finish-watching step.
    bool IsWatchingFullscreenAds = false;
    // Seconds of game time between two tried interstitials; the remote
    // "InterAdsCooldown" replaces it.
    float interCooldown = 30;

    // Binds the controller (network Max) and the remote cooldown, and makes
    // every popup that opens ask for the mediation banner.
    void Awake() override;

    // Starts the controller's SDK. Called once, after the consent step; when
    // the consent platform rules out ad requests, nothing is started.
    void Init();

    bool IsInterstitialAdReady();
    bool IsRewardAdReady();
    bool IsBannerAdReady();

    // The paced interstitial: false, changing nothing, unless more than
    // interCooldown seconds of game time have passed since the last try that
    // passed; a try that passes starts a new cooldown even when no ad is
    // shown, and the cooldown restarts when a shown ad reports finish.
    // notif shows the count-down notice first. Returns what ShowInterstitialAd returns.
    bool TryShowInterstitialAd(const std::string& placement, bool notif, Callback onStart = {},
                               Callback onFinish = {});
    // The unpaced interstitial (only TryShowInterstitialAd calls it). False
    // when ads are off or none is loaded (the no-internet popup when
    // offline, and the "monetize_novideo_inter" event); true once asked for,
    // whether or not it is displayed in the end.
    bool ShowInterstitialAd(const std::string& placement, bool notif, Callback onStart = {},
                            Callback onFinish = {});
    // A rewarded video. With ads off the reward runs at once and the result
    // is false; with none loaded the "no video" notice (online) or the
    // no-internet popup (offline) shows and nothing is granted. The reward
    // runs only when the network reports it.
    bool ShowRewardedAds(const std::string& placement, Callback onGetReward, Callback onStart = {},
                         Callback onFinish = {});
    // Shows one kind of banner after removing every banner: Admob the
    // collapsible banners, IronSource the mediation banner when it is ready.
    // False when ads are off (nothing is removed then), for Max, and for a
    // mediation banner that is not ready.
    bool ShowBanner(AdsNetwork adsNetwork);
    // Hides the mediation banner and destroys the collapsible banners.
    void HideBanner();
    // The cooldown counts from now.
    void ResetInterCooldown();
    // The player's consent changed (the privacy options): withdrawn, the
    // banners go and no ad is requested or shown from now on; given, the SDKs
    // that never started start and the others load anew.
    void FollowConsent();

    // The controllers report a full-screen ad's coming on screen (displayed)
    // and going (hidden, or failed to display). While one is up the world
    // stands still, as a phone's game does behind an ad.
    void OnFullscreenAdShown(FullscreenAd ad);
    void OnFullscreenAdGone(FullscreenAd ad);
    bool IsFullscreenAdShowing() const { return _fullscreenAdsShowing != 0; }
    // Whether an ad the player did not ask for may start now: not over
    // another full-screen ad, a popup waiting for an answer, or the pause
    // menu. Interstitials and app-open ads ask this; a rewarded ad is the
    // player's own request and does not.
    bool UnaskedAdMayStart() const;

    void OnDestroy() override;

    // The bound controller, or null.
    IMediationController* mediationController() const;
    // Game-clock second of the last try that passed (or of the last finish).
    double lastTimeShowInter() const { return _lastTimeShowInter; }

private:
    void ShowInterstitialNow(const std::string& placement);

    // Set once Awake has bound the controller of the network.
    engine::Ref<MaxMediationController> _boundController;
    double _lastTimeShowInter = -999;
    std::uint8_t _fullscreenAdsShowing = 0;  // one bit per FullscreenAd
};

}  // namespace game
