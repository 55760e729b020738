#pragma once

#include <optional>
#include <string>

#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalMessaging.h"
#include "platform/services/LocalNotificationCenter.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalServiceApp.h"

namespace engine {
class DeviceClock;
class EventLog;
}  // namespace engine

namespace platform {

// How the application sets up the local outside services (its command line
// maps onto these).
struct LocalServicesOptions {
    // Where notifications.json lives (the --data-dir folder). The event log is
    // opened by the application in the same folder.
    std::string dataDir = ".";
    // --remote-config FILE: the server's values; none: every fetch succeeds
    // and brings nothing new.
    std::optional<std::string> remoteConfigFile;
    // --no-analytics sets it false: the dependency check then fails, so the
    // game runs with analytics, remote configuration and messaging off.
    bool analyticsEnabled = true;
    // Frames a remote-configuration fetch takes to complete.
    int remoteFetchFrames = 3;
};

// Every local stand-in for the phone's outside SDKs, owned together. Install
// puts them into engine::OutsideServices; the destructor takes them out again
// if they are still the installed ones. The event log and the clock must
// outlive this object.
class LocalServices {
public:
    LocalServices(const LocalServicesOptions& options, engine::EventLog& log,
                  const engine::DeviceClock& clock);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    void Install();

    LocalServiceApp& app() { return _app; }
    LocalAnalytics& analytics() { return _analytics; }
    LocalRemoteConfig& remoteConfig() { return _remoteConfig; }
    LocalMessaging& messaging() { return _messaging; }
    LocalAttribution& attribution() { return _attribution; }
    LocalNotificationCenter& notifications() { return _notifications; }

private:
    LocalServiceApp _app;
    LocalAnalytics _analytics;
    LocalRemoteConfig _remoteConfig;
    LocalMessaging _messaging;
    LocalAttribution _attribution;
    LocalNotificationCenter _notifications;
};

}  // namespace platform
