/*
 * Finds the mediation SDK key and lets it out only after checking its form. An environment
 * variable that is set ends the search even when its value is malformed, and the content file is
 * read only when the variable is absent. On failure the caller gets none, plus a message if it
 * passed a string for one; on success that string is left untouched.
 */
#include "game/ads/AdsSdkSettings.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "game/util/ContentPaths.h"

namespace game {

namespace {

constexpr std::size_t kMaxFileBytes = 4096;

std::optional<std::string> Checked(std::string key, const std::string& origin, std::string* problem) {
    if (AdsSdkSettings::IsWellFormedKey(key))
        return key;
    if (problem) {
        *problem = origin + " is not a mediation SDK key (" + std::to_string(AdsSdkSettings::kKeyLength) +
                   " letters, digits, '-' or '_')";
    }
    return std::nullopt;
}

}  // namespace

bool AdsSdkSettings::IsWellFormedKey(std::string_view key) {
    // The length must match exactly: a key with a trailing line break has 87 characters and is
    // refused.
    if (key.size() != kKeyLength)
        return false;
    for (char letter : key) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '-' && letter != '_')
            return false;
    }
    return true;
}

std::optional<std::string> AdsSdkSettings::MediationSdkKey(std::string* problem) {
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable)) {
        return Checked(fromEnvironment, std::string("The environment variable ") + kEnvironmentVariable,
                       problem);
    }
    std::string readProblem;
    std::optional<std::string> text = ContentPaths::ReadText(kContentFile, kMaxFileBytes, &readProblem);
    if (!text) {
        if (problem)
            *problem = std::string(kContentFile) + ": " + readProblem;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    const std::string origin = std::string(kContentFile) + ", field \"" + kKeyField + "\",";
    // The order matters: the field may be indexed only once the value is known to be an object
    // that contains it.
    if (settings.is_discarded() || !settings.is_object() || !settings.contains(kKeyField) ||
        !settings[kKeyField].is_string()) {
        if (problem)
            *problem = origin + " is missing or not a text";
        return std::nullopt;
    }
    return Checked(settings[kKeyField].get<std::string>(), origin, problem);
}

}  // namespace game
