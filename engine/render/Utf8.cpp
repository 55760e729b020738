/*
 * Converts between UTF-8 bytes and code points. Decode does the reading and moves the caller's
 * position forward by at least one byte, so loops over damaged text still end. DecodeStrict runs
 * Decode first and then checks its result, while CountCodePoints counts Decode's steps, so each
 * unreadable byte counts as one.
 */
#include "engine/render/Utf8.h"

namespace engine::Utf8 {

// The position must be inside the text, as the first byte is read unchecked. The lead byte gives
// the length and top bits, and each following byte adds six: E2 82 AC goes 0x2, 0x82, 0x20AC.
char32_t Decode(std::string_view text, std::size_t& position) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[position]);
    int length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++position;
        return kReplacement;
    }
    if (position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    for (int index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[position + index]);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    position += length;
    return codePoint;
}

std::optional<char32_t> DecodeStrict(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    const char32_t codePoint = Decode(text, position);
    const std::size_t length = position - start;
    // Decode skips a single byte only for a sequence it could not read; a
    // real U+FFFD takes three.
    if (codePoint == 0xFFFD && length == 1)
        return std::nullopt;
    // Indexed by sequence length to catch overlong forms: C0 80 decodes to 0 in two bytes, below
    // 0x80, and is refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        // Decode has already passed the whole sequence, so the position is set back to skip one
        // byte only.
        position = start + 1;
        return std::nullopt;
    }
    return codePoint;
}

// Does not check the value; surrogates are encoded like other three-byte code points.
void Append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size();) {
        Decode(text, position);
        ++count;
    }
    return count;
}

}  // namespace engine::Utf8
