#pragma once

#include <string>

#include "engine/services/ServiceTask.h"

namespace engine {

// Outcome of the services' dependency check. Available is 0, as the SDK numbers it.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name as the SDK spells it ("Available", "UnavailableDisabled", ...).
const char* DependencyStatusName(DependencyStatus status);

// The handle of the services' default app; its existence means they are set up.
struct ServiceAppHandle {
    std::string name = "[DEFAULT]";
};

// The umbrella of the analytics, remote-configuration and messaging services:
// their dependency check and their default app.
class ServiceApp {
public:
    virtual ~ServiceApp() = default;

    // Checks (and on a phone, tries to fix) what the services need. The task
    // may complete on any thread; continue on the main thread.
    virtual ServiceTask<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // The default app, or null while the check has not succeeded. Owned by the service.
    virtual ServiceAppHandle* DefaultInstance() = 0;
};

}  // namespace engine
