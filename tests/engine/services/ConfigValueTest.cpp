/*
 * Checks how a configuration text is read as a boolean, an integer or a floating-point number, and
 * how defaults are written as text. A reading that does not fit gives an empty optional, not a
 * zero or false, so a caller can tell bad text from a real value.
 */
#include "engine/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(ConfigValueTest, BooleanReadingKnowsTheServiceWords) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Case is ignored, but the whole text must match, so a leading space or an extra letter fails.
    // Empty text counts as false here, whereas the number readings refuse it.
    const Case cases[] = {
        {"true", true},
        {"TRUE", true},
        {"1", true},
        {"t", true},
        {"Yes", true},
        {"y", true},
        {"on", true},
        {"false", false},
        {"False", false},
        {"0", false},
        {"f", false},
        {"no", false},
        {"n", false},
        {"OFF", false},
        {"", false},
        {"2", std::nullopt},
        {"truee", std::nullopt},
        {" true", std::nullopt},
        {"enabled", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(ConfigValue(testCase.text, ValueSource::RemoteValue).BooleanValue(), testCase.expected);
    }
}

TEST(ConfigValueTest, NumberReadingsTakeWholeTextsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
    };
    // The two readings are independent: "2.5" and "1e3" are doubles but not integers. One above
    // the largest 64-bit integer still fits a double, while 1e999 is beyond the range of both.
    const Case cases[] = {
        {"3", 3, 3.0},
        {"-1", -1, -1.0},
        {"+7", 7, 7.0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"2.5", std::nullopt, 2.5},
        {"1e3", std::nullopt, 1000.0},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"3 ", std::nullopt, std::nullopt},
        {" 3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"three", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const ConfigValue value(testCase.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.LongValue(), testCase.asLong);
        EXPECT_EQ(value.DoubleValue(), testCase.asDouble);
    }
    // Not numbers a game could use, but numbers: the caller judges them.
    EXPECT_TRUE(std::isinf(*ConfigValue("inf", ValueSource::RemoteValue).DoubleValue()));
    EXPECT_TRUE(std::isnan(*ConfigValue("nan", ValueSource::RemoteValue).DoubleValue()));
}

TEST(ConfigValueTest, DefaultsReadBackAsTheValueRegistered) {
    EXPECT_EQ(ConfigDefaultText(true), "true");
    EXPECT_EQ(ConfigDefaultText(std::int64_t{-1}), "-1");
    // The float is written in its own precision; widened to double first, it would read
    // 0.10000000149 or so.
    EXPECT_EQ(ConfigDefaultText(0.1f), "0.1");
    EXPECT_EQ(ConfigDefaultText(std::string("[\"a\"]")), "[\"a\"]");
    // Includes the largest finite float and very small values, where too few digits in the text
    // would change the number read back.
    for (float value : {0.1f, 20.0f, 1e-7f, 3.4028235e38f, 7.038531e-26f}) {
        SCOPED_TRACE(value);
        const ConfigValue read(ConfigDefaultText(value), ValueSource::DefaultValue);
        EXPECT_EQ(static_cast<float>(*read.DoubleValue()), value);
    }
    // A double needs its own precision kept: this one must match exactly, without the cast to
    // float used above.
    const ConfigValue exact(ConfigDefaultText(0.1), ValueSource::DefaultValue);
    EXPECT_EQ(*exact.DoubleValue(), 0.1);
}

}  // namespace
}  // namespace engine
