#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The server's values of the local remote configuration, read from a JSON
// file of the form {"key": value, ...}. Each value becomes the text a server
// would hand out: strings as they are, true/false, numbers in their JSON
// text, arrays and objects as their compact JSON text (so "AdmobBannerIds"
// may be written as a real array); null means "no server value". Keys come
// sorted; a repeated key keeps its last value.
struct RemoteConfigFileValues {
    std::vector<std::pair<std::string, std::string>> values;
};

// Limits on a remote-configuration file.
inline constexpr std::size_t kMaxRemoteConfigFileBytes = 1024 * 1024;
inline constexpr int kMaxRemoteConfigDepth = 16;

// Parses the text. On failure returns nullopt and a reason in error (the
// size, the nesting, the syntax, or a root that is not an object). Never throws.
std::optional<RemoteConfigFileValues> ReadRemoteConfigText(std::string_view text, std::string& error);
// Reads the file, then the text. error names the file.
std::optional<RemoteConfigFileValues> ReadRemoteConfigFile(const std::string& path, std::string& error);

}  // namespace platform
