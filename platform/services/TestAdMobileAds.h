#pragma once

#include <memory>
#include <string>

#include "engine/services/AdsMobileSdk.h"
#include "platform/services/TestAdOptions.h"

namespace platform {

// The local stand-in of the mobile ads SDK: collapsible banners that load
// after options.loadSeconds, fill as options.fill says and then show at the
// bottom of the screen (paid once per load, reported in micro-dollars), and
// app-open ads that load the same way and show as a test card. The
// application state notifier follows the world's pause notices (Background
// on pause, Foreground on resume) once the SDK has been initialised. What it
// does is recorded in the event log as kind "ad".
class TestAdMobileAds final : public engine::AdsMobileSdk {
public:
    explicit TestAdMobileAds(const TestAdOptions& options);
    ~TestAdMobileAds() override;

    void SetRaiseAdEventsOnMainThread(bool enabled) override { _mainThreadEvents = enabled; }
    void Initialize(std::function<void()> onInitialized) override;
    std::unique_ptr<engine::BannerView> CreateBannerView(const std::string& adUnitId, engine::AdSize size,
                                                         engine::AdPosition position) override;
    void LoadAppOpenAd(const std::string& adUnitId, const engine::AdRequest& request,
                       AppOpenLoaded completion) override;

    bool mainThreadEvents() const { return _mainThreadEvents; }
    bool initialized() const { return _initialized; }
    // Raises the application state notifier (the world's pause notices come here).
    void NotifyAppState(engine::AppState state);

    // Micro-dollars paid for one collapsible-banner impression and one app-open impression.
    static constexpr std::int64_t kBannerValueMicros = 900;
    static constexpr std::int64_t kAppOpenValueMicros = 15000;

private:
    class Banner;
    class OpenAd;

    void WatchAppState();

    TestAdOptions _options;
    bool _mainThreadEvents = false;
    bool _initialized = false;
    bool _initializing = false;
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace platform
