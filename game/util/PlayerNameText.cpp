#include "game/util/PlayerNameText.h"

#include <cstdint>
#include <optional>

namespace game {

namespace {

// One decoded code point and the bytes it took; none for a malformed
// sequence (bad lead or continuation byte, overlong form, surrogate, beyond
// U+10FFFF), which then counts one byte.
struct Decoded {
    std::optional<char32_t> codePoint;
    std::size_t length = 1;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

// Characters that change how a line is laid out or that draw nothing.
bool IsDropped(char32_t codePoint) {
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return true;  // C0, DEL, C1
    if (codePoint == 0x00AD) return true;                                         // soft hyphen
    if (codePoint >= 0x200B && codePoint <= 0x200F && codePoint != 0x200D) return true;  // zero widths, marks
    if (codePoint >= 0x2028 && codePoint <= 0x202E) return true;  // separators, embeddings, overrides
    if (codePoint >= 0x2060 && codePoint <= 0x206F) return true;  // joiners, invisible operators, isolates
    if (codePoint == 0xFEFF) return true;                         // byte-order mark
    if (codePoint >= 0xFFF9 && codePoint <= 0xFFFB) return true;  // interlinear annotations
    return false;
}

bool IsSpace(char32_t codePoint) { return codePoint == ' ' || codePoint == 0x00A0 || codePoint == 0x3000; }

}  // namespace

std::string PlayerNameText::Clean(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    int count = 0;
    std::size_t lengthWithoutTrailingSpaces = 0;
    for (std::size_t at = 0; at < name.size();) {
        const Decoded decoded = DecodeAt(name, at);
        const std::string_view bytes = name.substr(at, decoded.length);
        at += decoded.length;
        if (!decoded.codePoint || IsDropped(*decoded.codePoint)) continue;
        const bool space = IsSpace(*decoded.codePoint);
        if (space && kept.empty()) continue;
        if (count == kMaxLength) break;
        kept.append(bytes);
        ++count;
        if (!space) lengthWithoutTrailingSpaces = kept.size();
    }
    kept.resize(lengthWithoutTrailingSpaces);
    return kept;
}

std::string PlayerNameText::EscapeMarkup(std::string_view text) {
    // The labels read a tag from a "<" only when no other "<" comes before
    // the next ">". An empty bold pair right after every "<" keeps that "<"
    // literal, shows nothing and leaves the look as it was.
    constexpr std::string_view kBreak = "<b></b>";
    std::string escaped;
    escaped.reserve(text.size());
    for (char byte : text) {
        escaped.push_back(byte);
        if (byte == '<') escaped.append(kBreak);
    }
    return escaped;
}

std::string PlayerNameText::ForRichText(std::string_view name) { return EscapeMarkup(Clean(name)); }

}  // namespace game
