#include "game/util/PlayerNameText.h"

#include <optional>

#include "engine/render/Utf8.h"

namespace game {

namespace {

// Characters that change how a line is laid out or that draw nothing.
bool IsDropped(char32_t codePoint) {
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F))
        return true;  // C0, DEL, C1
    if (codePoint == 0x00AD)
        return true;  // soft hyphen
    if (codePoint >= 0x200B && codePoint <= 0x200F && codePoint != 0x200D)
        return true;  // zero widths, marks
    if (codePoint >= 0x2028 && codePoint <= 0x202E)
        return true;  // separators, embeddings, overrides
    if (codePoint >= 0x2060 && codePoint <= 0x206F)
        return true;  // joiners, invisible operators, isolates
    if (codePoint == 0xFEFF)
        return true;  // byte-order mark
    if (codePoint >= 0xFFF9 && codePoint <= 0xFFFB)
        return true;  // interlinear annotations
    return false;
}

bool IsSpace(char32_t codePoint) {
    return codePoint == ' ' || codePoint == 0x00A0 || codePoint == 0x3000;
}

}  // namespace

std::string PlayerNameText::Clean(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    int count = 0;
    std::size_t lengthWithoutTrailingSpaces = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> codePoint = engine::Utf8::DecodeStrict(name, at);
        const std::string_view bytes = name.substr(start, at - start);
        if (!codePoint || IsDropped(*codePoint))
            continue;
        const bool space = IsSpace(*codePoint);
        if (space && kept.empty())
            continue;
        if (count == kMaxLength)
            break;
        kept.append(bytes);
        ++count;
        if (!space)
            lengthWithoutTrailingSpaces = kept.size();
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
        if (byte == '<')
            escaped.append(kBreak);
    }
    return escaped;
}

std::string PlayerNameText::ForRichText(std::string_view name) {
    return EscapeMarkup(Clean(name));
}

}  // namespace game
