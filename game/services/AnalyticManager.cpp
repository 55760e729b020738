/*
 * Both kinds of send, events and user properties, pass one gate and one naming step. The short
 * LogEvent forms pack their arguments into a parameter list and end in the vector form. That form,
 * like SetFirebaseUserProperties, first asks ReadyAnalytics for the service and returns when it
 * gets null. What passes the gate is written to the debug log under its bare name and sent under
 * the prefixed one.
 */
#include "game/services/AnalyticManager.h"

#include "engine/services/OutsideServices.h"
#include "game/core/GameManager.h"
#include "game/core/VLDebug.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

// The analytics service, when events may be sent now.
engine::AnalyticsService* ReadyAnalytics() {
    const GameServices* services = Singleton<GameServices>::Existing();
    if (!services || !services->FirebaseInited())
        return nullptr;
    // Can still be null after a finished start-up, which is why callers test the result and not
    // the start-up flag.
    return engine::OutsideServices::Analytics();
}

}  // namespace

std::string AnalyticManager::EventPrefix() {
    if (const GameManager* manager = Singleton<GameManager>::Existing())
        return manager->gameSetting.firebaseEventPrefix;
    return VLGameSetting{}.firebaseEventPrefix;
}

std::string AnalyticManager::GetCorrectEventName(std::string_view name) {
    return EventPrefix() + "_" + std::string(name);
}

void AnalyticManager::LogEvent(std::string_view eventName) {
    LogEvent(eventName, std::vector<Parameter>{});
}

void AnalyticManager::LogEvent(std::string_view eventName, std::string_view paramName,
                               std::string_view paramValue) {
    LogEvent(eventName, {Parameter(std::string(paramName), std::string(paramValue))});
}

void AnalyticManager::LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) {
    engine::AnalyticsService* analytics = ReadyAnalytics();
    if (!analytics)
        return;
    // Comes after the gate, so a dropped event leaves no debug line.
    VLDebug::Log("Firebase: " + std::string(eventName));
    analytics->LogEvent(GetCorrectEventName(eventName), parameters);
}

void AnalyticManager::SetFirebaseUserProperties(std::string_view eventName, std::string_view property) {
    engine::AnalyticsService* analytics = ReadyAnalytics();
    if (!analytics)
        return;
    VLDebug::Log("Firebase Set User Property: " + std::string(eventName) +
                 ", value: " + std::string(property));
    analytics->SetUserProperty(GetCorrectEventName(eventName), property);
}

}  // namespace game
