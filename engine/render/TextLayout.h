#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics;

enum class TextAlignH : std::uint8_t { Left, Center, Right };
enum class TextAlignV : std::uint8_t { Top, Middle, Bottom };

// How a text block looks and is placed inside its rectangle.
struct TextStyle {
    float fontSize = 48;  // canvas units (em height)
    Color color = Color::White();
    bool bold = false;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;       // break lines at spaces to fit the rectangle's width
    bool richText = true;    // read <color>, <b>, <size> tags
    float lineSpacing = 1;   // multiplies the font's line height
    float outlineWidth = 0;  // canvas units; 0: no outline
    Color outlineColor = Color::Black();
    bool shadow = false;
    Vec2 shadowOffset{3, 4};  // canvas units, y down
    Color shadowColor{0, 0, 0, 0.45f};
};

// A piece of text of one look, positioned: origin is the left end of its
// baseline, relative to the block's rectangle.
struct TextRun {
    std::string text;  // UTF-8, no line breaks
    Vec2 origin{0};
    float width = 0;
    float fontSize = 0;
    bool bold = false;
    bool emoji = false;  // drawn from the emoji font
    Color color;
};

// A laid-out text block: runs in drawing order and the size of the ink box.
struct TextBlock {
    std::vector<TextRun> runs;
    Vec2 size{0};  // width of the longest line, height of all lines
    int lines = 0;
};

// A span of text with one look, as read from rich-text tags.
struct TextSpan {
    std::string text;
    float fontSize = 0;
    bool bold = false;
    Color color;
};

// Rich-text reading and line layout shared by drawing and measuring.
namespace TextLayout {

// Splits text into spans. Known tags (<color=#RRGGBB[AA]> or a color name,
// </color>, <b>, </b>, <i>, </i>, <size=N>, <size=N%>, </size>) change the
// look; anything else, including a malformed tag, stays as literal text.
// Closing tags pop the innermost matching open tag; unbalanced closings are ignored.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style);

// Lays the text out inside rect (only its width matters for wrapping; its
// size for alignment). Lines break at '\n', and at spaces when style.wrap is
// set and the rectangle has a positive width; a word longer than the line
// stays whole. Emoji are split into runs of their own.
TextBlock Layout(std::string_view text, const TextStyle& style, const Rect& rect, const TextMetrics& metrics);

// True for code points drawn from the emoji font (pictographs, symbols,
// flags, joiners and variation selectors that belong to them).
bool IsEmojiCodePoint(char32_t codePoint);

}  // namespace TextLayout

}  // namespace engine
