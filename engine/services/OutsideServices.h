#pragma once

namespace engine {

class AnalyticsService;
class AttributionService;
class CloudMessaging;
class NotificationCenter;
class RemoteConfigService;
class ServiceApp;

// The outside SDKs of this run. The application installs one implementation
// of each (local stand-ins, or SDK bindings on a phone) and owns them; game
// code reaches them here, as it would reach an SDK's static entry points.
// A service that is not installed reads as null: callers skip the call.
struct ServiceSet {
    ServiceApp* app = nullptr;
    AnalyticsService* analytics = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    CloudMessaging* messaging = nullptr;
    AttributionService* attribution = nullptr;
    NotificationCenter* notifications = nullptr;
};

class OutsideServices {
public:
    // Replaces the whole set. The pointers must outlive their use, or be
    // uninstalled with Clear first.
    static void Install(const ServiceSet& services);
    static void Clear();
    static const ServiceSet& Installed();

    static ServiceApp* App() { return Installed().app; }
    static AnalyticsService* Analytics() { return Installed().analytics; }
    static RemoteConfigService* RemoteConfig() { return Installed().remoteConfig; }
    static CloudMessaging* Messaging() { return Installed().messaging; }
    static AttributionService* Attribution() { return Installed().attribution; }
    static NotificationCenter* Notifications() { return Installed().notifications; }
};

}  // namespace engine
