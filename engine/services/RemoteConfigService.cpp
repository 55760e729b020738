/*
 * Turns configuration text into typed values, and typed defaults into text. Each reading parses
 * the stored text afresh and gives nullopt unless the whole text fits the type; the text itself is
 * never changed. A true default is kept as "true", which BooleanValue reads back as true.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/core/JsonText.h"
#include "engine/core/StdCompat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

// Shortest text that reads back to the same double.
std::string ShortestText(double value) {
    // A double's shortest round-trip text takes at most 24 characters, so 64 leave room.
    std::array<char, 64> buffer{};
    const auto result = engine::compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> kFalse = {"0", "false", "f", "no", "n", "off", ""};
    // The longest accepted word, "false", has 5 letters, so longer text is turned away before it
    // is copied and lowercased.
    if (_text.size() > 5)
        return std::nullopt;
    const std::string lower = Lowercase(_text);
    if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end())
        return true;
    if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end())
        return false;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    const char* begin = _text.data();
    const char* end = begin + _text.size();
    // from_chars accepts a minus but no plus, so one leading plus is skipped. In "+-5" the plus
    // stays and the parse fails instead of giving -5.
    if (begin != end && *begin == '+' && (end - begin == 1 || begin[1] != '-'))
        ++begin;
    std::int64_t value = 0;
    const auto result = std::from_chars(begin, end, value);
    // The number must use up the text: "12x" stops at the x, and 9223372036854775808 is out of
    // range, so both give nullopt.
    if (result.ec != std::errc() || result.ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
    const char* begin = _text.data();
    const char* end = begin + _text.size();
    if (begin != end && *begin == '+' && (end - begin == 1 || begin[1] != '-'))
        ++begin;
    double value = 0;
    const auto result = engine::compat::FromChars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // Widened to double first, 0.1f would become 0.10000000149011612.
        std::string operator()(float number) const { return ShortestFloatText(number); }
        std::string operator()(double number) const { return ShortestText(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
