#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses outside input (saves, content, remote values) without exceptions.
// Text over maxBytes or nested deeper than maxDepth is refused before the
// JSON library sees it: deep nesting crashes it on copy and dump.
// On success fills out and returns true; on failure returns false and puts a
// readable reason in error.
bool ParseJsonBounded(std::string_view text, std::size_t maxBytes, int maxDepth, nlohmann::json& out,
                      std::string* error = nullptr);

// The deepest nesting of arrays and objects in a JSON text (strings skipped).
int JsonNestingDepth(std::string_view text);

// The shortest decimal text that reads back as the same float.
std::string ShortestFloatText(float value);

// Replaces every invalid UTF-8 sequence with U+FFFD, so the text can be dumped.
std::string SanitizeUtf8(std::string_view text);

}  // namespace engine
