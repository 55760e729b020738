/*
 * Guards JSON text on its way in and prepares floats and strings on their way out.
 * ParseJsonBounded runs its checks from cheapest to dearest, using JsonNestingDepth as a plain
 * scan before the real parser builds anything. ShortestFloatText and SanitizeUtf8 are independent
 * helpers that keep no state between calls.
 */
#include "engine/core/JsonText.h"

#include "engine/core/StdCompat.h"

#include <charconv>
#include <cstdlib>

namespace engine {

int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char character : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (character == '\\') {
                escaped = true;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        switch (character) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // The peak is kept apart from the running depth, which falls again at closers:
                // [[1],{}] peaks at 2 and ends at 0.
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

bool ParseJsonBounded(std::string_view text, std::size_t maxBytes, int maxDepth, nlohmann::json& out,
                      std::string* error) {
    auto fail = [error](std::string reason) {
        if (error)
            *error = std::move(reason);
        return false;
    };
    // Text of exactly maxBytes passes. Testing the size first also bounds the scans below.
    if (text.size() > maxBytes) {
        return fail("text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                    std::to_string(maxBytes));
    }
    // Raw NUL never belongs in JSON text, and the reader would stop at it.
    if (text.find('\0') != std::string_view::npos)
        return fail("holds a NUL byte");
    if (JsonNestingDepth(text) > maxDepth)
        return fail("nested deeper than " + std::to_string(maxDepth) + " levels");
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return fail("not valid JSON");
    // Assigned only after every check, so a refused text leaves the caller's out untouched.
    out = std::move(parsed);
    return true;
}

std::string ShortestFloatText(float value) {
    char buffer[64];
    auto result = compat::ToChars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Read back as a double the way a JSON reader would; a few floats need 9 digits for that.
    if (static_cast<float>(std::strtod(text.c_str(), nullptr)) != value) {
        // Nine significant digits identify any float. NaN also comes this way, since it never
        // equals itself.
        result = compat::ToChars(buffer, buffer + sizeof buffer, value, 9);
        text.assign(buffer, result.ptr);
    }
    return text;
}

std::string SanitizeUtf8(std::string_view text) {
    static const char* replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        auto byte = static_cast<unsigned char>(text[index]);
        int length = 0;
        std::uint32_t minimum = 0;
        if (byte < 0x80) {
            length = 1;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
        }
        bool valid = length > 0 && index + length <= text.size();
        // The mask strips the length marker from the lead byte. For C3 A9, C3 & 1F gives 3, then
        // (3 << 6) | 29 gives E9.
        std::uint32_t codePoint = length == 1 ? byte : (byte & (0x7F >> length));
        for (int offset = 1; valid && offset < length; ++offset) {
            auto next = static_cast<unsigned char>(text[index + offset]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Refuses overlong forms (C0 AF would decode to 2F, below 80), surrogates and values past
        // the Unicode range.
        if (valid && length > 1 &&
            (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            out.append(text.substr(index, length));
            index += length;
        } else {
            out += replacement;
            // Advancing one byte lets decoding resume at the next good character: E2 82 41 becomes
            // two replacements and then A.
            index += 1;
        }
    }
    return out;
}

}  // namespace engine
