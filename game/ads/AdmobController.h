#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdsMobileSdk.h"
#include "engine/services/ConsentPlatform.h"
#include "game/core/Singleton.h"

namespace game {

class AppOpenAdManager;

// The mobile ads side: runs the consent step before any ad, starts the
// mobile ads SDK and keeps the collapsible banners that screens and popups
// show through AdManager::ShowBanner(Admob). The consent step is also the
// gate of the game's start: the continuation given to Init (load the arena,
// start the ad manager) runs exactly once, after the SDK start was asked
// for, or instead of it when the consent platform rules ads out (also when
// the form was skipped or failed to show). Without an installed consent
// platform the consent step is skipped; without a mobile ads SDK there are
// no collapsible banners and no app-open ads.
class AdmobController : public Singleton<AdmobController> {
public:
    engine::Ref<AppOpenAdManager> aoaManager;  // the app-open singleton when not set
    // Per banner view: whether its last load succeeded.
    std::map<const engine::BannerView*, bool> IsBannerLoaded;
    // Whether the consent form may be shown; the remote "GDPR" switch.
    static inline bool enableGdpr = true;

    void Awake() override;

    // Stores the continuation and asks for the consent information; the rest
    // follows in OnConsentInfoUpdated.
    void Init(std::function<void()> onInitSdk);
    // Replaces every collapsible banner by new ones, one per banner id of the
    // settings, each at the bottom of the screen with its own collapsible
    // request id. Nothing before the SDK has started.
    void LoadBannerAd();
    // Destroys every collapsible banner.
    void CloseBanner();

    void OnConsentInfoUpdated(const std::optional<engine::ConsentFormError>& error);

    // The settings' privacy options: shows the consent form again; once it is
    // answered the ads follow the new answer (AdManager::FollowConsent).
    static void ShowPrivacyOptions();
    // Starts the mobile ads SDK unless it was started already (its start asks
    // for the first app-open ad). Does not run the start continuation.
    void StartMobileAds();

    bool isInited() const { return _isInited; }
    // The consent step is over: the start continuation has run.
    bool consentResolved() const { return _consentResolved; }
    std::size_t bannerCount() const { return _bannerViews.size(); }
    const engine::BannerView* banner(std::size_t index) const { return _bannerViews.at(index).get(); }

private:
    // Starts the SDK, unless the consent platform says ads may not be requested.
    void InitSdkUnlessAdsRuledOut();
    void InitSdk();
    // Asks the mobile ads SDK to start; its start asks for the first app-open ad.
    void StartSdk();
    void RunStartContinuation();

    std::function<void()> _onInitSdk;
    bool _isInited = false;
    bool _consentResolved = false;
    bool _sdkStarting = false;  // the mobile ads SDK was asked to start (once a run)
    std::vector<std::unique_ptr<engine::BannerView>> _bannerViews;
};

}  // namespace game
