#pragma once

#include <string>

namespace game {

// A mediation network as the ad manager drives it: full-screen ads and one
// banner. Readiness queries are false until the network has started.
class IMediationController {
public:
    virtual ~IMediationController() = default;

    // Starts the network's SDK; once it is ready, interstitial, rewarded and
    // banner ads are loaded.
    virtual void Init() = 0;
    // The player gave consent again: starts the SDK if it never started, else loads anew.
    virtual void RequestAgain() = 0;
    // Enters the watching state: AdManager::IsWatchingFullscreenAds becomes
    // true and the start callback of the current request runs.
    virtual void OnStartWatchFullscreenAds() = 0;
    // Leaves it: the flag becomes false and the finish callback runs.
    virtual void OnFinishWatchFullscreenAds() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    // Shows the loaded interstitial with the placement; nothing when none is loaded.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual bool IsBannerAdLoaded() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game
