#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The mediation SDK key, a secret of the studio's account: it comes from the
// environment variable KNOCK_MAX_SDK_KEY of the build that ships, or else
// from the content file config/AdsSdk.json (field "mediationSdkKey", the
// local test network's key). It is never written to a log: a problem names
// where the key came from and what is wrong, not the key.
class AdsSdkSettings {
public:
    static constexpr const char* kEnvironmentVariable = "KNOCK_MAX_SDK_KEY";
    static constexpr const char* kContentFile = "config/AdsSdk.json";
    static constexpr const char* kKeyField = "mediationSdkKey";
    static constexpr std::size_t kKeyLength = 86;

    // The key, or none with problem set.
    static std::optional<std::string> MediationSdkKey(std::string* problem = nullptr);
    // 86 letters, digits, '-' or '_'.
    static bool IsWellFormedKey(std::string_view key);
};

}  // namespace game
