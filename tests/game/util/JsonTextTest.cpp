/*
 * Checks JSON reading and writing: floats come out short yet read back as the same value,
 * non-finite ones become zero, and text beyond the size or depth limits is refused with a reason.
 * Invalid UTF-8 is replaced on writing, so that the output can be parsed again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "game/util/JsonText.h"

namespace game {
namespace {

// Goes through double before narrowing to float, so the written digits must survive both
// roundings.
float ReadBack(const std::string& text) {
    return static_cast<float>(nlohmann::json::parse(text).get<double>());
}

TEST(JsonText, FloatsAreWrittenShortAndReadBackExactly) {
    EXPECT_EQ(JsonText::Dump(JsonText::Float(0.1f)), "0.1");
    EXPECT_EQ(JsonText::Dump(JsonText::Float(12.5f)), "12.5");
    EXPECT_EQ(JsonText::Dump(JsonText::Float(3.0f)), "3.0");
    // Includes the smallest subnormal, the largest finite float, and 16777217, which a float
    // stores as 16777216. Since -0.0 equals 0.0, the sign of zero is not checked.
    const float samples[] = {0.1f,          1.0f / 3.0f, 7.038531e-26f, -7.038531e-26f, 1e-45f,
                             3.4028235e38f, 123456.789f, 0.0f,          -0.0f,          16777217.0f};
    for (float value : samples) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ReadBack(JsonText::Dump(JsonText::Float(value))), value);
    }
    // A sweep over many bit patterns.
    for (std::uint32_t bits = 0x00000001u; bits < 0x7F800000u; bits += 0x00012345u) {
        // The sweep stops below 0x7F800000, the pattern of infinity, so every value is positive
        // and finite.
        float value;
        std::memcpy(&value, &bits, sizeof value);
        ASSERT_EQ(ReadBack(JsonText::Dump(JsonText::Float(value))), value) << bits;
    }
}

TEST(JsonText, NonFiniteFloatsBecomeZero) {
    EXPECT_EQ(JsonText::Dump(JsonText::Float(std::numeric_limits<float>::quiet_NaN())), "0.0");
    EXPECT_EQ(JsonText::Dump(JsonText::Float(std::numeric_limits<float>::infinity())), "0.0");
}

TEST(JsonText, ParseRefusesOversizedAndDeepTextWithAReason) {
    // The limits are length and nesting depth: two brackets fit a depth of 2, three do not.
    EXPECT_TRUE(JsonText::Parse("[[1]]", JsonLimits{100, 2}));
    auto deep = JsonText::Parse("[[[1]]]", JsonLimits{100, 2});
    EXPECT_FALSE(deep);
    EXPECT_FALSE(deep.problem.empty());
    auto large = JsonText::Parse(std::string(200, ' ') + "1", JsonLimits{100, 2});
    EXPECT_FALSE(large);
    EXPECT_FALSE(large.problem.empty());
    auto broken = JsonText::Parse("{\"a\": ", JsonLimits{});
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.problem.empty());
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(JsonText::Parse(R"(["[[[[[["])", JsonLimits{100, 1}));
}

TEST(JsonText, InvalidUtf8IsReplacedOnWrite) {
    nlohmann::ordered_json value;
    // The literal is split because the b would otherwise be read as part of the hex escape.
    value["name"] = std::string(
        "Bo\xff\xfe"
        "b");
    const std::string text = JsonText::Dump(value);
    auto parsed = JsonText::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ((*parsed.value)["name"].get<std::string>(),
              "Bo\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace game
