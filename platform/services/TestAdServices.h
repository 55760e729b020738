#pragma once

#include "platform/services/LocalConsent.h"
#include "platform/services/TestAdInGame.h"
#include "platform/services/TestAdMobileAds.h"
#include "platform/services/TestAdNetwork.h"
#include "platform/services/TestAdOptions.h"

namespace platform {

// Every local advertising stand-in, owned together: the test mediation
// network, the mobile ads SDK (collapsible banners, app-open ads), the
// consent platform and the in-game ads SDK. Install puts them into
// engine::AdsServices (with the ads switch off for TestAdFill::Off); the
// destructor takes them out again if they are still the installed ones.
// They raise their events from the main-thread queue, which every world
// drains each frame. See TestAdOptions for the call the application makes.
class TestAdServices {
public:
    explicit TestAdServices(const TestAdOptions& options);
    ~TestAdServices();
    TestAdServices(const TestAdServices&) = delete;
    TestAdServices& operator=(const TestAdServices&) = delete;

    void Install();

    TestAdNetwork& network() { return _network; }
    TestAdMobileAds& mobileAds() { return _mobileAds; }
    LocalConsent& consent() { return _consent; }
    TestAdInGame& inGameAds() { return _inGameAds; }

private:
    TestAdOptions _options;
    TestAdNetwork _network;
    TestAdMobileAds _mobileAds;
    LocalConsent _consent;
    TestAdInGame _inGameAds;
};

}  // namespace platform
