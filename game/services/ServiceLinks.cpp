/*
 * Fills GameLinks with small functions that capture nothing, so callers reach the services through
 * the links alone. The singletons are looked up at each call, not while wiring, and a null
 * instance turns the call into nothing. Analytics events go through a static method and need no
 * instance.
 */
#include "game/services/ServiceLinks.h"

#include "game/core/GameLinks.h"
#include "game/services/AnalyticManager.h"
#include "game/services/GameServices.h"
#include "game/services/PushNotificationManager.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

void LinkServices(GameLinks& links) {
    links.initServices = [] {
        if (GameServices* services = Singleton<GameServices>::Instance())
            services->Init();
    };
    links.startNotificationRequest = [] {
        if (PushNotificationManager* notifications = Singleton<PushNotificationManager>::Instance()) {
            notifications->StartRequest();
        }
    };
    links.cancelNotification = [](PushNotificationType type) {
        if (PushNotificationManager* notifications = Singleton<PushNotificationManager>::Instance()) {
            notifications->CancelNotification(type);
        }
    };
    links.scheduleNotification = [](PushNotificationType type, const std::string& content, int seconds) {
        if (PushNotificationManager* notifications = Singleton<PushNotificationManager>::Instance()) {
            notifications->ScheduleNotification(type, content, seconds);
        }
    };
    // An empty result means there is no remote config manager to ask, which the caller can tell
    // apart from a switch that is off.
    links.shouldShowAds = []() -> std::optional<bool> {
        const RemoteConfigManager* remote = Singleton<RemoteConfigManager>::Instance();
        return remote ? std::optional<bool>(remote->shouldShowAds) : std::nullopt;
    };
    links.logEvent = [](const std::string& name, const std::vector<EventParameter>& parameters) {
        // Each name and value pair is rebuilt as the analytics manager's own parameter type, in
        // the same order.
        std::vector<AnalyticManager::Parameter> typed;
        typed.reserve(parameters.size());
        for (const auto& [parameterName, value] : parameters)
            typed.emplace_back(parameterName, value);
        AnalyticManager::LogEvent(name, typed);
    };
}

}  // namespace game
