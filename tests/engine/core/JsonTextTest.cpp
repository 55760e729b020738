/*
 * Covers the text helpers around JSON: a parser with limits on size and nesting, float formatting
 * that loses nothing, and repair of broken UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonText.h"

namespace engine {
namespace {

TEST(JsonText, BoundedParseRefusesWhatWouldHurtTheReader) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"k":1})", true},
        {"{\"k\":1}\0garbage"s, false},
        {std::string(40, '[') + std::string(40, ']'), false},
        {std::string(10, '[') + std::string(10, ']'), true},
        {R"({"k":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},
        {"{not json", false},
        {std::string(2000, ' '), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.substr(0, 40));
        nlohmann::json out;
        std::string error;
        // The limits are 1000 bytes and 16 levels: 40 brackets are too deep, 10 are fine, and
        // brackets inside a string do not count as nesting.
        EXPECT_EQ(ParseJsonBounded(test.text, 1000, 16, out, &error), test.accepted) << error;
    }
}

TEST(JsonText, ShortestFloatTextReadsBackExactly) {
    for (float value : {0.1f, 1.0f, 3.4028235e38f, 1e-45f, -7.038531e-26f, 123.456f}) {
        std::string text = ShortestFloatText(value);
        // Goes through double, because std::stof may throw out_of_range for a subnormal such as
        // 1e-45f.
        EXPECT_EQ(static_cast<float>(std::stod(text)), value) << text;
    }
    EXPECT_EQ(ShortestFloatText(0.1f), "0.1");
}

TEST(JsonText, InvalidUtf8IsReplacedSoItCanBeDumped) {
    // 0xff is never valid, and 0xc3 lacks its second byte, so each becomes U+FFFD while the
    // bracket survives.
    std::string bad = "Ana\xff\xc3(\xe2\x82\xac";
    std::string clean = SanitizeUtf8(bad);
    EXPECT_EQ(clean, "Ana\xEF\xBF\xBD\xEF\xBF\xBD(\xe2\x82\xac");
    EXPECT_NO_THROW((void)nlohmann::json(clean).dump());
}

}  // namespace
}  // namespace engine
