#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// What the mediation SDK tells about one ad: the unit, the network that
// filled it, the placement it was shown with and its revenue.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // "INTER", "REWARDED" or "BANNER"
    std::string networkName;  // the network that served the ad
    std::string placement;    // as given to the show call; empty for loads
    double revenue = 0;       // US dollars; 0 until the ad has been paid for
};

// A load or display failure, with the SDK's own code and message.
struct MediationErrorInfo {
    int code = 0;
    std::string message;
};

// The reward the network names for a watched rewarded ad.
struct MediationReward {
    std::string label;
    int amount = 0;
};

// What the SDK knows after it has started.
struct MediationSdkConfiguration {
    std::string countryCode;  // two letters, upper case
    bool isSuccessfullyInitialized = false;
};

enum class MediationBannerPosition { TopCenter, BottomCenter };

// A banner's background colour, components 0 to 1.
struct MediationColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// The events of one full-screen ad kind. Every event names the ad unit first.
struct MediationFullscreenEvents {
    Signal<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    Signal<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdDisplayedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    // The ad was closed and the game is on screen again.
    Signal<const std::string&, const MediationAdInfo&> OnAdHiddenEvent;
    Signal<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> OnAdDisplayFailedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
};

struct MediationRewardedEvents : MediationFullscreenEvents {
    // The ad was watched far enough to earn its reward.
    Signal<const std::string&, const MediationReward&, const MediationAdInfo&> OnAdReceivedRewardEvent;
};

struct MediationBannerEvents {
    Signal<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    Signal<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdExpandedEvent;
    Signal<const std::string&, const MediationAdInfo&> OnAdCollapsedEvent;
};

// The mediation SDK (interstitial, rewarded and banner ads from many
// networks) as the game uses it. Every event is raised on the main thread,
// never inside the call that caused it. Ad unit ids are the ones issued for
// the application; the SDK key is a secret of the studio's account, which
// implementations never log.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    // Must come before InitializeSdk.
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    // Starts the SDK; OnSdkInitializedEvent follows. Units listed here may be
    // prepared early; an empty list is allowed.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual MediationSdkConfiguration GetSdkConfiguration() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // Shows the loaded ad; a unit that is not ready reports a display failure.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                  const std::string& customData = {}) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;

    // Creates the banner and starts loading it; it shows when ShowBanner is called.
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const MediationColor& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    Signal<const MediationSdkConfiguration&> OnSdkInitializedEvent;
    MediationFullscreenEvents Interstitial;
    MediationRewardedEvents Rewarded;
    MediationBannerEvents Banner;
};

}  // namespace engine
