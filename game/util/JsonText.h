#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// Bounds applied to outside JSON before it is parsed (see engine::ParseJsonBounded).
struct JsonLimits {
    std::size_t maxBytes = 1024 * 1024;
    int maxDepth = 32;
};

// The outcome of a bounded parse: a value, or a one-line reason.
struct JsonParseResult {
    std::optional<nlohmann::json> value;
    std::string problem;

    explicit operator bool() const { return value.has_value(); }
};

// The game's JSON conventions over the engine's bounded reader: results with
// reasons, floats written in their shortest round-trip form, text that never
// fails to write. None of them throws.
class JsonText {
public:
    // Parses without exceptions; refuses text longer than limits.maxBytes or
    // nested deeper than limits.maxDepth, and says why.
    static JsonParseResult Parse(std::string_view text, const JsonLimits& limits = {});

    // A number that the writer prints in the shortest form that reads back
    // as the same float. Non-finite values, which JSON cannot hold, give 0.
    static nlohmann::json Float(float value);

    // Compact text; bytes of strings that are not valid UTF-8 are written as
    // U+FFFD instead of failing the write.
    static std::string Dump(const nlohmann::json& value);
    static std::string Dump(const nlohmann::ordered_json& value);

    // Name of a JSON value's type for messages: "a number", "a string", ...
    static std::string TypeName(const nlohmann::json& value);
};

}  // namespace game
