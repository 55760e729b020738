#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "game/core/Singleton.h"

namespace game {

// Sends the game's own events and user properties to analytics. Every name
// gets the game's event prefix. Nothing is sent (nor kept for later) until
// the service start-up reports analytics as initialised
// (GameServices::FirebaseInited); before that, calls are dropped silently.
// The component holds no state: everything is static.
class AnalyticManager : public Singleton<AnalyticManager> {
public:
    using Parameter = engine::AnalyticsParameter;

    // The prefix of the settings asset, an underscore, then name ("vlPrototype_LevelPass").
    static std::string GetCorrectEventName(std::string_view name);

    static void LogEvent(std::string_view eventName);
    // One string parameter.
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    static void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters);

    // Sets the user property name (prefixed) to value.
    static void SetFirebaseUserProperties(std::string_view eventName, std::string_view property);

    // The event prefix in force: the game manager's settings asset, or the
    // asset's default while there is no game manager.
    static std::string EventPrefix();
};

}  // namespace game
