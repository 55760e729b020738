/*
 * Checks how text becomes positioned runs: hex colours, rich-text tags, line breaking, alignment
 * and the split into emoji and plain runs. ParseRichText first cuts a string into spans of one
 * look, and Layout then measures and places them through a TextMetrics. The tests pass fixed
 * metrics in place of a real font, so widths and baselines can be worked out by hand. Most tests
 * start from the same 20-unit white style and change what they need.
 */
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Every glyph 10 units wide at size 20 (0.5 em), emoji 20; line height 25, ascent 19.
class FixedMetrics final : public TextMetrics {
public:
    // Width depends on the count of code points: "abc" at size 20 is 3 * 20 * 0.5 = 30. Bold is
    // ignored, so it cannot shift a line break here. A variation selector counts as a code point
    // of its own.
    float RunWidth(std::string_view utf8, float fontSize, bool, bool emoji) const override {
        return static_cast<float>(Utf8::CountCodePoints(utf8)) * fontSize * (emoji ? 1.0f : 0.5f);
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.25f; }
    float Ascent(float fontSize) const override { return fontSize * 0.95f; }
};

// Leaves wrapping, alignment and rich text at their defaults; a test whose result depends on
// wrapping or alignment sets it itself.
TextStyle Style(float size = 20) {
    TextStyle style;
    style.fontSize = size;
    style.color = Color::White();
    return style;
}

TEST(ColorHex, ReadsSixAndEightDigitsAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool valid;
        Color expected;
    };
    // The hash is optional and letter case does not matter. Lengths other than six or eight digits
    // are refused, such as three or seven. The last two digits of eight are alpha: 80 in hex is
    // 128.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}}, {"00ff0080", true, Color::FromBytes(0, 255, 0, 128)},
        {"#0000Ff", true, {0, 0, 1, 1}}, {"#FFF", false, {}},
        {"#GG0000", false, {}},          {"", false, {}},
        {"#FF00000", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = Color::FromHex(c.text);
        // Ends the test on a mismatch, so the dereference below never meets an empty optional.
        ASSERT_EQ(color.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*color, c.expected);
        }
    }
}

struct SpanExpect {
    std::string text;
    float size;
    bool bold;
    Color color;
};

TEST(RichText, TagsChangeTheLookAndMalformedTagsStayAsText) {
    const Color white = Color::White();
    const Color red{1, 0, 0, 1};
    // The name green stands for 0, 128, 0, half as bright as #00FF00.
    const Color green = Color::FromBytes(0, 128, 0);
    struct Case {
        const char* text;
        std::vector<SpanExpect> spans;
    };
    // A closing tag brings back the look from before its opening tag, so in the nested case z is
    // red again, not white. A plain size is absolute, while a percentage applies to the style's
    // size: 50% of 20 is 10. A refused tag joins the text around it in one span, and a dropped
    // closing tag does not split one either, which is why x and y come out as "xy".
    const std::vector<Case> cases = {
        {"plain", {{"plain", 20, false, white}}},
        {"a<color=#FF0000>b</color>c",
         {{"a", 20, false, white}, {"b", 20, false, red}, {"c", 20, false, white}}},
        {"<color=red>x<color=green>y</color>z</color>",
         {{"x", 20, false, red}, {"y", 20, false, green}, {"z", 20, false, red}}},
        {"<b>bold</b> no", {{"bold", 20, true, white}, {" no", 20, false, white}}},
        {"<size=40>big</size><size=50%>small</size>",
         {{"big", 40, false, white}, {"small", 10, false, white}}},
        {"<B>upper</B>", {{"upper", 20, true, white}}},
        {"<color=\"#FF0000\">q</color>", {{"q", 20, false, red}}},
        // Not tags: shown as written.
        {"<color=nothex>x", {{"<color=nothex>x", 20, false, white}}},
        {"<size=-3>x", {{"<size=-3>x", 20, false, white}}},
        {"a < b > c", {{"a < b > c", 20, false, white}}},
        {"<foo>bar", {{"<foo>bar", 20, false, white}}},
        {"1 <b", {{"1 <b", 20, false, white}}},
        // A closing tag without an opening one is dropped.
        {"x</b>y</color>", {{"xy", 20, false, white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = TextLayout::ParseRichText(c.text, Style());
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t index = 0; index < spans.size(); ++index) {
            EXPECT_EQ(spans[index].text, c.spans[index].text);
            EXPECT_FLOAT_EQ(spans[index].fontSize, c.spans[index].size);
            EXPECT_EQ(spans[index].bold, c.spans[index].bold);
            EXPECT_EQ(spans[index].color, c.spans[index].color);
        }
    }
}

TEST(RichText, TagColorKeepsTheLabelsFade) {
    TextStyle style = Style();
    style.color = Color(1, 1, 1, 0.5f);
    // The tag names no alpha and is never closed: the colour holds to the end of the text, and the
    // style's alpha of 0.5 stays in force.
    const auto spans = TextLayout::ParseRichText("<color=#00FF00>x", style);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_FLOAT_EQ(spans[0].color.a, 0.5f);
}

TEST(RichText, PlainModeKeepsTagsAsText) {
    TextStyle style = Style();
    style.richText = false;
    // The rectangle has no size, which means no wrapping, so the tags must come back as one
    // untouched run.
    const TextBlock block = TextLayout::Layout("<b>x</b>", style, {0, 0, 0, 0}, FixedMetrics());
    ASSERT_EQ(block.runs.size(), 1u);
    EXPECT_EQ(block.runs[0].text, "<b>x</b>");
}

// Rebuilds the lines from the runs: a run with another baseline than the one before starts a new
// line. This needs runs in reading order with exactly equal baselines within a line. An empty line
// has no run and would not show up.
std::vector<std::string> LineTexts(const TextBlock& block) {
    std::vector<std::string> lines;
    // Far from any real baseline, so the first run opens a line and back() is never called on an
    // empty vector.
    float lastBaseline = -1e9f;
    for (const TextRun& run : block.runs) {
        if (run.origin.y != lastBaseline)
            lines.emplace_back();
        lines.back() += run.text;
        lastBaseline = run.origin.y;
    }
    return lines;
}

TEST(TextLayoutWrap, BreaksAtSpacesToFitAndKeepsLongWordsWhole) {
    const FixedMetrics metrics;
    TextStyle style = Style();
    style.wrap = true;
    style.alignH = TextAlignH::Left;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20 a character is 10 wide. With a limit of 69 neither "aaa bbb" nor "bbb ccc" fits,
    // as both need 70, so the words stand alone. The ten-letter word needs 100 and stays whole in
    // 50. A line feed breaks however much room is left.
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},  // "aaa bbb" is 70 wide
        {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},  // no width: no wrapping
        {"abcdefghij xy", 50, {"abcdefghij", "xy"}},
        {"one\ntwo", 1000, {"one", "two"}},
        {"aa  bb", 45, {"aa", "bb"}},  // the spaces stay at the end of the first line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @ " + std::to_string(c.width));
        const TextBlock block = TextLayout::Layout(c.text, style, {0, 0, c.width, 100}, metrics);
        EXPECT_EQ(LineTexts(block), c.lines);
        // The count is checked on its own because LineTexts derives its lines from the runs, not
        // from this field.
        EXPECT_EQ(block.lines, static_cast<int>(c.lines.size()));
    }
}

TEST(TextLayoutWrap, TrailingSpacesDoNotWidenTheLine) {
    const FixedMetrics metrics;
    TextStyle style = Style();
    style.wrap = true;
    const TextBlock block = TextLayout::Layout("aaa bbb", style, {0, 0, 45, 100}, metrics);
    // "aaa" is 30 wide; counting the space at the break would make it 40. Two lines of 25 give the
    // height of 50.
    EXPECT_FLOAT_EQ(block.size.x, 30);
    EXPECT_FLOAT_EQ(block.size.y, 50);
}

// A run's origin is its baseline, not its top edge, so the ascent is added to the top of the
// block. Centred, the block starts at (100 - 40) / 2 = 30 and (100 - 25) / 2 = 37.5, which puts
// the baseline at 56.5.
TEST(TextLayoutAlign, PlacesTheBlockInsideTheRectangle) {
    const FixedMetrics metrics;
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float x;
        float baseline;
    };
    // "abcd" is 40 x 25 inside 100 x 100; the ascent is 19.
    const Case cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0, 19},
        {TextAlignH::Center, TextAlignV::Middle, 30, 37.5f + 19},
        {TextAlignH::Right, TextAlignV::Bottom, 60, 75 + 19},
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.alignH = c.h;
        style.alignV = c.v;
        const TextBlock block = TextLayout::Layout("abcd", style, {0, 0, 100, 100}, metrics);
        ASSERT_EQ(block.runs.size(), 1u);
        EXPECT_FLOAT_EQ(block.runs[0].origin.x, c.x);
        EXPECT_FLOAT_EQ(block.runs[0].origin.y, c.baseline);
    }
}

TEST(TextLayoutRuns, EmojiGetRunsOfTheirOwnAndMixedSizesShareABaseline) {
    const FixedMetrics metrics;
    TextStyle style = Style();
    style.alignH = TextAlignH::Left;
    style.alignV = TextAlignV::Top;
    const TextBlock block =
        TextLayout::Layout("ab\U0001F34E\u2764\uFE0Fc<size=40>D</size>", style, {0, 0, 0, 0}, metrics);
    // Four runs: plain text, emoji, plain text again, and the larger letter. The last two are both
    // plain but differ in size, so they cannot share a run.
    ASSERT_EQ(block.runs.size(), 4u);
    EXPECT_EQ(block.runs[0].text, "ab");
    EXPECT_FALSE(block.runs[0].emoji);
    // Neighbouring emoji share a run, and the selector U+FE0F stays with the heart before it
    // instead of starting plain text.
    EXPECT_EQ(block.runs[1].text, "\U0001F34E\u2764\uFE0F");
    EXPECT_TRUE(block.runs[1].emoji);
    EXPECT_EQ(block.runs[2].text, "c");
    // The runs follow without a gap: "ab" takes 20 and the three emoji code points 60, so c starts
    // at 80.
    EXPECT_FLOAT_EQ(block.runs[2].origin.x, block.runs[1].origin.x + block.runs[1].width);
    // At size 40 the ascent is 40 * 0.95 = 38, against 19 for the others. The block is aligned to
    // the top at 0, so 38 is the baseline itself.
    EXPECT_FLOAT_EQ(block.runs[3].fontSize, 40);
    // The bigger glyph sets the line's ascent for all runs.
    for (const TextRun& run : block.runs)
        EXPECT_FLOAT_EQ(run.origin.y, 38);
}

}  // namespace
}  // namespace engine
