#include "platform/services/RemoteConfigFile.h"

#include "engine/core/JsonText.h"

#include <fstream>

namespace platform {

std::optional<RemoteConfigFileValues> ReadRemoteConfigText(std::string_view text, std::string& error) {
    // The JSON library stops reading at a NUL byte and would accept whatever came before it.
    if (text.find('\0') != std::string_view::npos) {
        error = "the text holds a NUL byte";
        return std::nullopt;
    }
    nlohmann::json root;
    if (!engine::ParseJsonBounded(text, kMaxRemoteConfigFileBytes, kMaxRemoteConfigDepth, root, &error)) {
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the root is not a JSON object of keys and values";
        return std::nullopt;
    }
    RemoteConfigFileValues result;
    for (const auto& [key, value] : root.items()) {
        if (value.is_null())
            continue;
        std::string serverText;
        if (value.is_string()) {
            serverText = value.get<std::string>();
        } else {
            serverText = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        result.values.emplace_back(key, std::move(serverText));
    }
    return result;
}

std::optional<RemoteConfigFileValues> ReadRemoteConfigFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // Read one byte past the limit, so an oversized file is refused without reading it whole.
    std::string text(kMaxRemoteConfigFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto values = ReadRemoteConfigText(text, error);
    if (!values)
        error = path + ": " + error;
    return values;
}

}  // namespace platform
