/*
 * Turns analytics calls into records of the event log. Each call first passes its names through
 * CheckName, which only warns, and then appends the record whatever the outcome. The names already
 * warned about are the only state the calls build up here.
 */
#include "platform/services/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/EventLog.h"

#include <cctype>

namespace platform {
namespace {

constexpr std::size_t kMaxEventNameLength = 40;
constexpr std::size_t kMaxUserPropertyNameLength = 24;

bool IsAcceptedName(std::string_view name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength)
        return false;
    // The cast matters because isalpha and isalnum are undefined for negative char values, which
    // UTF-8 bytes can be.
    if (!std::isalpha(static_cast<unsigned char>(name.front())))
        return false;
    for (char character : name) {
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '_')
            return false;
    }
    for (std::string_view reserved : {"firebase_", "google_", "ga_"}) {
        // The comparison is case-sensitive, and substr shortens itself for names shorter than the
        // prefix.
        if (name.substr(0, reserved.size()) == reserved)
            return false;
    }
    return true;
}

}  // namespace

void LocalAnalytics::CheckName(std::string_view what, std::string_view name, std::size_t maxLength) {
    // The set holds names alone, so one warned about as an event stays silent as a parameter.
    if (IsAcceptedName(name, maxLength) || _warnedNames.contains(name))
        return;
    _warnedNames.emplace(name);
    engine::Log::Warning("Analytics: the " + std::string(what) + " name \"" + std::string(name) +
                         "\" would be refused by the service (at most " + std::to_string(maxLength) +
                         " letters, digits and underscores, starting with a letter)");
}

void LocalAnalytics::LogEvent(std::string_view name,
                              const std::vector<engine::AnalyticsParameter>& parameters) {
    CheckName("event", name, kMaxEventNameLength);
    engine::EventLog::Params params = engine::EventLog::Params::object();
    for (const auto& parameter : parameters) {
        CheckName("parameter", parameter.name, kMaxEventNameLength);
        // The visit assigns the held type itself, so numbers stay numbers. A repeated parameter
        // name keeps its last value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    _log.Append("analytics", name, params);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    CheckName("user property", name, kMaxUserPropertyNameLength);
    engine::EventLog::Params params = engine::EventLog::Params::object();
    params["name"] = std::string(name);
    params["value"] = std::string(value);
    _log.Append("analytics", "user_property", params);
}

}  // namespace platform
