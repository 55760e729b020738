#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// The code point starting at text[position], advancing position past it.
// A malformed or truncated sequence yields U+FFFD and skips one byte.
char32_t Decode(std::string_view text, std::size_t& position);
// Decode for text that must hold only well-formed UTF-8 (what a player types):
// also refuses overlong forms, surrogates and values beyond U+10FFFF, which
// Decode lets through for the renderer. Refused or truncated sequences give
// none and skip one byte.
std::optional<char32_t> DecodeStrict(std::string_view text, std::size_t& position);
// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine::Utf8
