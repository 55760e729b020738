/*
 * Stands in for the advertising and consent SDKs, so that tests decide when and how each one
 * answers. The mediation and mobile ads fakes only record requests, and a test moves them on by
 * setting flags, raising events or calling the stored completions. The consent fake is different:
 * it calls back before its method returns. Results are kept in public members that tests read and
 * set directly, and the ad objects handed out stay within a test's reach.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/AdsMobileSdk.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/InGameAdsSdk.h"
#include "engine/services/MediationSdk.h"

namespace game::testing {

// A mediation SDK the test drives by hand: it records every call (with the
// game time of the loads) and raises events only when the test says.
class FakeMediation final : public engine::MediationSdk {
public:
    // Holds the set-up and banner styling calls in order. Loads and shows are not in here: they go
    // to the lists below.
    std::vector<std::string> calls;
    std::vector<double> interLoadTimes;
    std::vector<double> rewardLoadTimes;
    std::vector<std::string> shownPlacements;
    // Loading does not change the ready flags; a test sets them itself to make an ad available.
    bool interReady = false;
    bool rewardReady = false;
    bool initialized = false;
    bool bannerCreated = false;
    bool bannerShown = false;

    void SetSdkKey(std::string_view) override { calls.push_back("SetSdkKey"); }
    void InitializeSdk(const std::vector<std::string>&) override { calls.push_back("InitializeSdk"); }
    bool IsInitialized() const override { return initialized; }
    engine::MediationSdkConfiguration GetSdkConfiguration() const override { return {"VN", initialized}; }

    void LoadInterstitial(const std::string&) override { interLoadTimes.push_back(engine::Time::time()); }
    bool IsInterstitialReady(const std::string&) const override { return interReady; }
    // Showing only notes the placement, with a prefix that keeps both ad kinds apart in one
    // ordered list, such as "inter:WinLevel". No shown or closed event follows unless the test
    // raises it.
    void ShowInterstitial(const std::string&, const std::string& placement, const std::string&) override {
        shownPlacements.push_back("inter:" + placement);
    }
    void LoadRewardedAd(const std::string&) override { rewardLoadTimes.push_back(engine::Time::time()); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardReady; }
    void ShowRewardedAd(const std::string&, const std::string& placement, const std::string&) override {
        shownPlacements.push_back("reward:" + placement);
    }
    void CreateBanner(const std::string&, engine::MediationBannerPosition position) override {
        // True only for the bottom centre, so a banner asked for anywhere else counts as not
        // created.
        bannerCreated = position == engine::MediationBannerPosition::BottomCenter;
    }
    void SetBannerExtraParameter(const std::string&, const std::string& key,
                                 const std::string& value) override {
        calls.push_back("BannerParameter " + key + "=" + value);
    }
    void SetBannerBackgroundColor(const std::string&, const engine::MediationColor& color) override {
        calls.push_back("BannerColor alpha " + std::to_string(color.a));
    }
    void ShowBanner(const std::string&) override { bannerShown = true; }
    void HideBanner(const std::string&) override { bannerShown = false; }

    // The SDK reports that it has started.
    void FinishInit() {
        // Set before the event goes out, so that the configuration passed along, and a listener
        // that asks IsInitialized(), both say true.
        initialized = true;
        OnSdkInitializedEvent.Dispatch(GetSdkConfiguration());
    }
    // Builds the ad details a test passes along with an event; just the placement and the revenue
    // vary.
    engine::MediationAdInfo Info(const std::string& placement = {}, double revenue = 0) const {
        return {"unit", "INTER", "FakeNetwork", placement, revenue};
    }
};

// An app-open ad that counts its shows.
class FakeOpenAd final : public engine::AppOpenAd {
public:
    explicit FakeOpenAd(std::string unit) : _unit(std::move(unit)) {}
    const std::string& adUnitId() const override { return _unit; }
    void Show() override { ++shows; }
    int shows = 0;

private:
    std::string _unit;
};

// Keeps a count of living banners through a pointer to its creator's counter: up in the
// constructor, down in the destructor. The counter must therefore outlive each banner.
class FakeBanner final : public engine::BannerView {
public:
    FakeBanner(std::string unit, int* alive) : _unit(std::move(unit)), _alive(alive) { ++*_alive; }
    ~FakeBanner() override { --*_alive; }
    const std::string& adUnitId() const override { return _unit; }
    // Every request is kept, so a test can count the loads and look at what they carried.
    void LoadAd(const engine::AdRequest& request) override { requests.push_back(request); }
    void Show() override {}
    void Hide() override {}
    std::optional<engine::ResponseInfo> GetResponseInfo() const override {
        return engine::ResponseInfo{"fake response"};
    }
    std::vector<engine::AdRequest> requests;

private:
    std::string _unit;
    int* _alive;
};

// A mobile ads SDK whose loads wait for the test to answer them.
class FakeMobileAds final : public engine::AdsMobileSdk {
public:
    // A load that was asked for, with the callback that answers it.
    struct PendingLoad {
        std::string unit;
        AppOpenLoaded completion;
    };
    std::vector<PendingLoad> loads;  // every app-open load, answered or not
    // Plain pointers to banners that the caller of CreateBannerView owns. Entries are not removed
    // when a banner is destroyed, so use one only while its owner still holds it; `bannersAlive`
    // tells how many are left.
    std::vector<FakeBanner*> banners;
    int bannersAlive = 0;
    std::function<void()> onInitialized;
    bool mainThreadEvents = false;

    void SetRaiseAdEventsOnMainThread(bool enabled) override { mainThreadEvents = enabled; }
    // Start-up finishes only when the test calls `onInitialized`, so it can also check what
    // happens before that.
    void Initialize(std::function<void()> done) override { onInitialized = std::move(done); }
    std::unique_ptr<engine::BannerView> CreateBannerView(const std::string& unit, engine::AdSize,
                                                         engine::AdPosition) override {
        auto banner = std::make_unique<FakeBanner>(unit, &bannersAlive);
        banners.push_back(banner.get());
        return banner;
    }
    void LoadAppOpenAd(const std::string& unit, const engine::AdRequest&, AppOpenLoaded completion) override {
        loads.push_back({unit, std::move(completion)});
    }

    // Answers the last load with a new ad (returned) or a no-fill error.
    std::shared_ptr<FakeOpenAd> Fill() {
        auto ad = std::make_shared<FakeOpenAd>(loads.back().unit);
        loads.back().completion(ad, std::nullopt);
        return ad;
    }
    void NoFill() { loads.back().completion(nullptr, engine::AdError{3, "No fill"}); }
    // Lists the units in the order they were asked for, repeats and answered loads included.
    std::vector<std::string> LoadedUnits() const {
        std::vector<std::string> units;
        for (const auto& load : loads)
            units.push_back(load.unit);
        return units;
    }
};

// A consent platform that answers at once.
class FakeConsent final : public engine::ConsentPlatform {
public:
    // An empty optional means that the step succeeds; a test sets an error here before the consent
    // flow starts.
    std::optional<engine::ConsentFormError> updateError;
    std::optional<engine::ConsentFormError> formError;
    // The forms do not touch this flag: a test that wants a refusal sets it to false itself.
    bool canRequestAds = true;
    int formsAskedFor = 0;

    void Update(const engine::ConsentRequestParameters&, Done onUpdated) override { onUpdated(updateError); }
    // Counted before the callback runs, so code called from there already sees the new number.
    void LoadAndShowConsentFormIfRequired(Done onDismissed) override {
        ++formsAskedFor;
        onDismissed(formError);
    }
    // Ends without an error whatever `formError` holds; that one applies to the required form
    // only.
    void ShowPrivacyOptionsForm(Done onDismissed) override {
        ++privacyForms;
        onDismissed(std::nullopt);
    }
    bool CanRequestAds() const override { return canRequestAds; }
    int privacyForms = 0;
};

class FakeInGameAds final : public engine::InGameAdsSdk {
public:
    engine::Component* camera = nullptr;
    int inits = 0;
    void SetCamera(engine::Component* cam) override { camera = cam; }
    void Init() override { ++inits; }
};

}  // namespace game::testing
