/*
 * Builds the local services from one set of options and registers pointers to its own members,
 * which is why the object must stay alive while installed.
 */
#include "platform/services/LocalServices.h"

#include "engine/services/OutsideServices.h"

namespace platform {

LocalServices::LocalServices(const LocalServicesOptions& options, engine::EventLog& log,
                             const engine::DeviceClock& clock)
    : _app(options.analyticsEnabled),
      _analytics(log),
      _remoteConfig(options.remoteConfigFile, clock, options.remoteFetchFrames),
      _attribution(log),
      _notifications(options.dataDir, clock) {}

// Another set may have been installed since; comparing the app's address avoids clearing that one.
LocalServices::~LocalServices() {
    if (engine::OutsideServices::App() == &_app)
        engine::OutsideServices::Clear();
}

void LocalServices::Install() {
    engine::OutsideServices::Install(
        {&_app, &_analytics, &_remoteConfig, &_messaging, &_attribution, &_notifications});
}

}  // namespace platform
