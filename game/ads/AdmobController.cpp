/*
 * Takes the game from the consent question to running mobile ads, then builds collapsible banners
 * on demand. Init stores the start continuation and asks for consent information; the answer, with
 * or without a form, leads to InitSdkUnlessAdsRuledOut, which either starts the SDK or goes
 * straight to the continuation. The SDK's own answer comes separately: it starts the first
 * app-open load and sets the flag LoadBannerAd waits for. A later change of the privacy options
 * goes to the ad manager, not back through this chain.
 */
#include "game/ads/AdmobController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/services/AdsServices.h"
#include "game/ads/AdUnitLogName.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

namespace {
// The switch is static and remote config writes into it, so a value could outlive the controller;
// the registered function puts the default back.
[[maybe_unused]] const bool kGdprResets =
    engine::ProcessState::Register([] { AdmobController::enableGdpr = true; });
}  // namespace

void AdmobController::Awake() {
    Singleton<AdmobController>::Awake();
    if (!aoaManager)
        aoaManager = AppOpenAdManager::Instance();
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
        remote->Bind(RemoteConfigManager::kGdpr, &enableGdpr, Life());
}

void AdmobController::Init(std::function<void()> onInitSdk) {
    // Stored before anything else, because without a consent platform InitSdk runs the
    // continuation before Init returns.
    _onInitSdk = std::move(onInitSdk);
    if (engine::AdsMobileSdk* sdk = engine::AdsServices::MobileAds())
        sdk->SetRaiseAdEventsOnMainThread(true);
    engine::ConsentPlatform* consent = engine::AdsServices::Consent();
    if (!consent) {
        InitSdk();
        return;
    }
    // The callback holds a Ref instead of this, since the answer may come after the controller is
    // gone; Get then gives null and the answer is dropped.
    engine::Ref<AdmobController> self(this);
    consent->Update({}, [self](const std::optional<engine::ConsentFormError>& error) {
        if (AdmobController* controller = self.Get())
            controller->OnConsentInfoUpdated(error);
    });
}

void AdmobController::OnConsentInfoUpdated(const std::optional<engine::ConsentFormError>& error) {
    // A failed update does not hold up the start. No form is tried, and the platform's present
    // word on ad requests decides whether the SDK starts.
    if (error) {
        engine::Log::Error(error->message);
        InitSdkUnlessAdsRuledOut();
        return;
    }
    engine::ConsentPlatform* consent = engine::AdsServices::Consent();
    if (!enableGdpr || !consent) {
        InitSdkUnlessAdsRuledOut();
        return;
    }
    engine::Ref<AdmobController> self(this);
    consent->LoadAndShowConsentFormIfRequired(
        [self](const std::optional<engine::ConsentFormError>& formError) {
            AdmobController* controller = self.Get();
            if (!controller)
                return;
            // A form error is only logged: answered or failed, the form leads to the same check,
            // so the start continuation is reached either way.
            if (formError)
                engine::Log::Error(formError->message);
            controller->InitSdkUnlessAdsRuledOut();
        });
}

void AdmobController::InitSdkUnlessAdsRuledOut() {
    // Skipping the form (the remote switch) or failing to show it gathers no consent: whatever the
    // path, the platform's last word decides, as it does for the mediation network.
    if (!engine::AdsServices::ConsentAllowsAdRequests()) {
        // No mobile ads in this run; the game goes on all the same, and no
        // scene load waits for a first-open ad that cannot come.
        AppOpenAdManager::showedFirstOpenAd = true;
        RunStartContinuation();
        return;
    }
    InitSdk();
}

// The continuation comes last, so by the time the game goes on the SDK has been asked to start and
// the app-open manager has had its chance to listen for foreground changes. Whether the SDK has
// finished starting is not known here; code that needs it checks _isInited.
void AdmobController::InitSdk() {
    StartSdk();
    // The start goes on without waiting for the SDK.
    if (AppOpenAdManager* aoa = aoaManager.Get())
        aoa->Init();
    RunStartContinuation();
}

// _sdkStarting covers the time between the request and the SDK's answer, when _isInited is still
// false; without it a second call in that gap would initialize the SDK twice.
void AdmobController::StartMobileAds() {
    if (!_sdkStarting && !_isInited)
        StartSdk();
}

void AdmobController::StartSdk() {
    if (engine::AdsMobileSdk* sdk = engine::AdsServices::MobileAds()) {
        _sdkStarting = true;
        engine::Ref<AdmobController> self(this);
        sdk->Initialize([self] {
            AdmobController* controller = self.Get();
            if (!controller)
                return;
            // The first app-open load is asked for here and not in InitSdk, because it needs a
            // started SDK.
            if (AppOpenAdManager* aoa = controller->aoaManager.Get())
                aoa->StartRequestAoa();
            controller->_isInited = true;
        });
    } else {
        AppOpenAdManager::showedFirstOpenAd = true;  // no app-open ads in a build without the SDK
    }
}

void AdmobController::ShowPrivacyOptions() {
    engine::ConsentPlatform* consent = engine::AdsServices::Consent();
    if (!consent) {
        engine::Log::Info("Privacy options: no consent platform in this build; ads need no consent");
        return;
    }
    consent->ShowPrivacyOptionsForm([](const std::optional<engine::ConsentFormError>& error) {
        if (error) {
            engine::Log::Warning("Privacy options: " + error->message);
            return;
        }
        // Reached only when the form reports no error, so a form that failed leaves the ads as
        // they were.
        if (AdManager* ads = AdManager::Existing())
            ads->FollowConsent();
    });
}

void AdmobController::RunStartContinuation() {
    // Set before the continuation runs, so whatever it calls already sees the consent step as
    // over.
    _consentResolved = true;
    if (_onInitSdk)
        _onInitSdk();
}

void AdmobController::LoadBannerAd() {
    engine::AdsMobileSdk* sdk = engine::AdsServices::MobileAds();
    // These checks come before CloseBanner: a call refused here leaves the banners on screen
    // untouched, while one that passes has removed them even if there turns out to be no game
    // manager.
    if (!_isInited || !sdk || !engine::AdsServices::ConsentAllowsAdRequests())
        return;
    CloseBanner();
    const GameManager* manager = GameManager::Existing();
    if (!manager)
        return;
    const std::vector<std::string>& bannerIds = manager->gameSetting.admobBannerIds;
    for (std::size_t bannerIndex = 0; bannerIndex < bannerIds.size(); ++bannerIndex) {
        const std::string& adUnitId = bannerIds[bannerIndex];
        std::unique_ptr<engine::BannerView> view =
            sdk->CreateBannerView(adUnitId, engine::AdSize::Banner(), engine::AdPosition::Bottom);
        // The plain pointer is taken before the view moves into _bannerViews. Moving a unique_ptr
        // does not move the object, so the pointer stays valid as map key and load target until
        // CloseBanner.
        engine::BannerView* raw = view.get();
        // The listeners are attached before LoadAd, so a result that comes at once is not missed.
        // Until one comes, the view has no entry in IsBannerLoaded, which differs from an entry of
        // false.
        view->OnBannerAdLoaded.Add(this, 1, [this, raw] {
            const std::optional<engine::ResponseInfo> response = raw->GetResponseInfo();
            engine::Log::Info("Banner view loaded an ad with response : " +
                              (response ? response->text : std::string()));
            IsBannerLoaded[raw] = true;
        });
        view->OnBannerAdLoadFailed.Add(this, 2, [this, raw](const engine::AdError& error) {
            engine::Log::Warning("Banner view failed to load an ad with error : " + error.message);
            IsBannerLoaded[raw] = false;
        });
        view->OnAdPaid.Add(this, 3, [](const engine::AdValue& value) {
            engine::Log::Info("Banner view paid " + std::to_string(value.valueMicros) + " " +
                              value.currencyCode + ".");
        });
        _bannerViews.push_back(std::move(view));
        engine::AdRequest request;
        request.extras = {{"collapsible", "bottom"},
                          {"collapsible_request_id", engine::Random::Shared().NewGuid()}};
        raw->LoadAd(request);
        // Unit ids stay out of the log: the line names the id's place in the settings.
        engine::Log::Info("Loading banner ad... ID:" + UnitLogName(bannerIndex + 1));
    }
}

// The two containers are emptied together because the map's keys are the addresses of the views: a
// leftover entry would point at a destroyed view, and could be taken for the state of a new one at
// the same address.
void AdmobController::CloseBanner() {
    _bannerViews.clear();
    IsBannerLoaded.clear();
}

}  // namespace game
