/*
 * Checks the two ways a player's name is prepared for display. Clean is compared with a table of
 * typed and kept text, covering control and invisible characters, broken UTF-8, outer spaces and
 * the length bound. ForRichText is checked by its effect: its result goes through the real
 * rich-text parser, and Draw gathers the spans so a test can see whether the name came out as
 * typed and in the label's own look.
 */
#include "game/util/PlayerNameText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace game {
namespace {

// What a rich-text label draws: the spans' text joined, and whether they all
// kept the label's own look.
struct Drawn {
    std::string text;
    bool oneLook = true;
};

Drawn Draw(const std::string& markup, const engine::TextStyle& style) {
    Drawn drawn;
    // Spans are joined because the parser may split one name into several; a single span that
    // differs in bold, size or color clears oneLook for good.
    for (const engine::TextSpan& span : engine::TextLayout::ParseRichText(markup, style)) {
        drawn.text += span.text;
        if (span.bold != style.bold || span.fontSize != style.fontSize || !(span.color == style.color))
            drawn.oneLook = false;
    }
    return drawn;
}

TEST(PlayerNameText, MarkupInANameIsShownAsTypedInTheLabelsLook) {
    // Each name must fit the length bound, since ForRichText applies it too. The longest here has
    // 20 characters, so a kMaxLength below 20 would fail this test.
    const std::vector<std::string> names = {
        "<color=red>R</color>",
        "<size=300>BIG",
        "<b>bold",
        "</b></color></size>",
        "<link=\"x\">t</link>",
        "a<b<c>>d",
        "<<<",
        "<",
        "1 < 2 > 0",
        "<3 you",
        "plain",
    };
    engine::TextStyle plain;
    engine::TextStyle boldLabel;
    boldLabel.bold = true;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Two label styles, because a change of bold can hide in one of them: bold markup makes no
        // visible difference in a label that is already bold.
        for (const engine::TextStyle& style : {plain, boldLabel}) {
            Drawn drawn = Draw(PlayerNameText::ForRichText(name), style);
            EXPECT_EQ(drawn.text, name);
            EXPECT_TRUE(drawn.oneLook);
        }
    }
}

TEST(PlayerNameText, ANameCannotCloseOrChangeTheTagsAroundIt) {
    // The leaderboard row colors the player's own name; a name must not end that color early.
    engine::TextStyle style;
    const std::string row =
        "<color=#FFC83D>" + PlayerNameText::ForRichText("</color><size=10>x") + "</color> 1,200";
    std::vector<engine::TextSpan> spans = engine::TextLayout::ParseRichText(row, style);
    // Two spans mean that only the row's own closing tag ended the color: the name is one span and
    // the score the other. The check is fatal because the lines below index both.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "</color><size=10>x");
    EXPECT_EQ(spans[0].color, engine::Color::FromBytes(0xFF, 0xC8, 0x3D));
    EXPECT_EQ(spans[0].fontSize, style.fontSize);
    EXPECT_EQ(spans[1].text, " 1,200");
}

TEST(PlayerNameText, CleanDropsWhatWouldBreakTheLine) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Outer spaces go but inner ones stay, and malformed bytes are dropped without taking their
    // readable neighbors along. The zero-width space U+200B is removed, while U+200D, only two
    // code points on, is kept because it joins emoji. The text with a zero byte passes its length
    // of 8, as a plain literal would end at the zero.
    const std::vector<Case> cases = {
        {"Ann\nBob", "AnnBob"},
        {"tab\there", "tabhere"},
        {std::string("nul\0byte", 8), "nulbyte"},
        {"del\x7f", "del"},
        {"c1\xc2\x85line", "c1line"},                    // U+0085 next line
        {"left\xe2\x80\xaeright", "leftright"},          // U+202E right-to-left override
        {"iso\xe2\x81\xa6late\xe2\x81\xa9", "isolate"},  // U+2066 / U+2069 isolates
        {"zero\xe2\x80\x8bwidth", "zerowidth"},          // U+200B
        {"\xef\xbb\xbf"
         "bom",
         "bom"},  // U+FEFF
        {"sep\xe2\x80\xa8"
         "line",
         "sepline"},  // U+2028
        {"  padded  ", "padded"},
        {"in  side", "in  side"},
        {"", ""},
        {"   ", ""},
        {"Zo\xc3\xab", "Zo\xc3\xab"},  // accented letters stay
        {"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",
         "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"},  // joined emoji
        {"bad\xff\xfe", "bad"},
        {"cut\xe2\x82", "cut"},            // truncated sequence
        {"over\xc0\xaflong", "overlong"},  // overlong "/"
        {"sur\xed\xa0\x80rogate", "surrogate"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        EXPECT_EQ(PlayerNameText::Clean(entry.typed), entry.kept);
    }
}

TEST(PlayerNameText, LongNamesAreCutByCodePoints) {
    EXPECT_EQ(PlayerNameText::Clean(std::string(100, 'x')), std::string(PlayerNameText::kMaxLength, 'x'));
    std::string accents;
    // Thirty accents must reach the bound for the size check below to hold, so this test relies on
    // kMaxLength being at most 30.
    for (int index = 0; index < 30; ++index)
        accents += "\xc3\xa9";  // é, two bytes each
    std::string cut = PlayerNameText::Clean(accents);
    EXPECT_EQ(cut.size(), 2u * PlayerNameText::kMaxLength);
    // Dropped characters do not count towards the bound.
    std::string spaced = std::string(30, '\n') + std::string(PlayerNameText::kMaxLength, 'y');
    // The 30 newlines are removed before counting. In the next check the bound admits one of the
    // three spaces after the z's, and trimming then removes it, leaving one character less than
    // the bound.
    EXPECT_EQ(PlayerNameText::Clean(spaced), std::string(PlayerNameText::kMaxLength, 'y'));
    // A name cut inside its spaces loses the trailing ones.
    EXPECT_EQ(PlayerNameText::Clean(std::string(PlayerNameText::kMaxLength - 1, 'z') + "   end"),
              std::string(PlayerNameText::kMaxLength - 1, 'z'));
}

TEST(PlayerNameText, TheBoundAppliesToTheShownNameNotItsMarkup) {
    // Were added markup counted, a name made of "<" alone would be cut short; all kMaxLength of
    // them must show, and "more" must not.
    std::string name(PlayerNameText::kMaxLength, '<');
    engine::TextStyle style;
    EXPECT_EQ(Draw(PlayerNameText::ForRichText(name + "more"), style).text, name);
}

}  // namespace
}  // namespace game
