/*
 * Turns a JSON object into pairs of key and text in two layers. ReadRemoteConfigFile loads the
 * file under the size limit and passes its text to ReadRemoteConfigText, which parses and converts
 * it. Both report failure as nullopt with a reason, and the outer layer puts the path in front.
 */
#include "platform/services/RemoteConfigFile.h"

#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"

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
        // A null leaves the key out altogether, while an empty string is kept as a value.
        if (value.is_null())
            continue;
        std::string serverText;
        if (value.is_string()) {
            serverText = value.get<std::string>();
        } else {
            // The negative indent gives text on one line without spaces, so [1, 2] becomes [1,2].
            // The replace handler keeps dump from throwing on invalid UTF-8.
            serverText = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        result.values.emplace_back(key, std::move(serverText));
    }
    return result;
}

std::optional<RemoteConfigFileValues> ReadRemoteConfigFile(const std::string& path, std::string& error) {
    auto file = engine::FileText::Read(path, kMaxRemoteConfigFileBytes);
    if (file.problem == engine::FileText::Problem::TooLarge) {
        error = path + ": text is " + std::to_string(file.size) + " bytes, more than the limit of " +
                std::to_string(kMaxRemoteConfigFileBytes);
        return std::nullopt;
    }
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto values = ReadRemoteConfigText(file.text, error);
    if (!values)
        error = path + ": " + error;
    return values;
}

}  // namespace platform
