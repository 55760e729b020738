/*
 * Runs the strict UTF-8 decoder over one sequence per case and checks both the code point and how
 * far the position moved.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8DecodeStrict, RefusesWhatIsNotWellFormedAndSkipsOneByte) {
    struct Case {
        const char* name;
        std::string text;
        // Empty for malformed input. That keeps a genuine U+FFFD in the text apart from an error,
        // which a replacement character as the error value could not do.
        std::optional<char32_t> expected;
        std::size_t next;
    };
    // Well-formed input moves on by its full length, malformed input by a single byte, so decoding
    // can resume at the next one. C0 AF would give 2F, a slash, but in two bytes where one is
    // enough, so it is refused.
    const std::vector<Case> cases = {
        {"ascii", "A", U'A', 1},
        {"two bytes", "\xc3\xab", U'\u00EB', 2},
        {"three bytes", "\xe2\x82\xac", U'\u20AC', 3},
        {"four bytes", "\xf0\x9f\x98\x80", U'\U0001F600', 4},
        {"a real replacement character", "\xef\xbf\xbd", U'\uFFFD', 3},
        {"largest code point", "\xf4\x8f\xbf\xbf", U'\U0010FFFF', 4},
        {"overlong slash", "\xc0\xaf", std::nullopt, 1},
        {"overlong three bytes", "\xe0\x80\xaf", std::nullopt, 1},
        {"overlong four bytes", "\xf0\x80\x80\xaf", std::nullopt, 1},
        {"high surrogate", "\xed\xa0\x80", std::nullopt, 1},
        {"low surrogate", "\xed\xbf\xbf", std::nullopt, 1},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", std::nullopt, 1},
        {"truncated", "\xe2\x82", std::nullopt, 1},
        {"bad continuation", "\xc3(", std::nullopt, 1},
        {"lone continuation", "\x80", std::nullopt, 1},
        {"invalid lead", "\xff", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read and advanced by the call, hence reset for every case.
        std::size_t position = 0;
        EXPECT_EQ(Utf8::DecodeStrict(c.text, position), c.expected);
        EXPECT_EQ(position, c.next);
    }
}

}  // namespace
}  // namespace engine
