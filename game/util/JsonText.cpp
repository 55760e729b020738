/*
 * Turns the engine reader's success flag and message into one result object, and keeps the number
 * and writer settings in one place so that both Dump overloads write text by the same rules. The
 * functions share no state.
 */
#include "game/util/JsonText.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/JsonText.h"

namespace game {

JsonParseResult JsonText::Parse(std::string_view text, const JsonLimits& limits) {
    JsonParseResult result;
    nlohmann::json parsed;
    if (engine::ParseJsonBounded(text, limits.maxBytes, limits.maxDepth, parsed, &result.problem)) {
        result.value = std::move(parsed);
    } else if (result.problem.empty()) {
        // The reader can fail without giving a message, and callers pass problem on as the reason,
        // so a failure must not leave it empty.
        result.problem = "not valid JSON";
    }
    return result;
}

// Widening 0.1f directly would print 0.10000000149011612; going through the text "0.1" gives the
// double 0.1, which prints as 0.1.
nlohmann::json JsonText::Float(float value) {
    if (!std::isfinite(value))
        return 0.0;
    // The writer prints doubles in their shortest form; the double read from
    // the float's shortest text prints as that text.
    return std::strtod(engine::ShortestFloatText(value).c_str(), nullptr);
}

std::string JsonText::Dump(const nlohmann::json& value) {
    // The -1 leaves out line breaks and indentation, and false leaves non-ASCII characters
    // unescaped.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonText::TypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

}  // namespace game
