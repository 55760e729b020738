/*
 * Turns a string into positioned runs in stages: tags are read into spans of one look, a line
 * breaker cuts the spans into measured pieces and puts them on lines word by word, and a last pass
 * sizes the lines and places the pieces. Pieces point at their span instead of copying its look,
 * so the span vector must stay alive and unchanged until the runs are built. Widths and heights
 * come only from the metrics passed in, in the same units as the font size.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/StdCompat.h"

#include "engine/render/TextMetrics.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine::TextLayout {

namespace {

// Names are compared with a lowercased value, so an entry must be written in lowercase to be
// found.
struct NamedColor {
    std::string_view name;
    Color color;
};

// The color names rich text accepts besides hex values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", Color::FromBytes(0, 255, 255)},     {"black", Color::FromBytes(0, 0, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},       {"brown", Color::FromBytes(165, 42, 42)},
    {"cyan", Color::FromBytes(0, 255, 255)},     {"darkblue", Color::FromBytes(0, 0, 160)},
    {"fuchsia", Color::FromBytes(255, 0, 255)},  {"green", Color::FromBytes(0, 128, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},   {"lightblue", Color::FromBytes(173, 216, 230)},
    {"lime", Color::FromBytes(0, 255, 0)},       {"magenta", Color::FromBytes(255, 0, 255)},
    {"maroon", Color::FromBytes(128, 0, 0)},     {"navy", Color::FromBytes(0, 0, 128)},
    {"olive", Color::FromBytes(128, 128, 0)},    {"orange", Color::FromBytes(255, 165, 0)},
    {"purple", Color::FromBytes(128, 0, 128)},   {"red", Color::FromBytes(255, 0, 0)},
    {"silver", Color::FromBytes(192, 192, 192)}, {"teal", Color::FromBytes(0, 128, 128)},
    {"white", Color::FromBytes(255, 255, 255)},  {"yellow", Color::FromBytes(255, 255, 0)},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // UTF-8 bytes can be negative as plain char, which std::tolower does not accept, hence the
    // cast to unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends, which would make size() - 2
    // wrap around. Quotes that differ stay in place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Quotes come off first, so a quoted hex value still shows its '#'. Names match in any case, and
// an unknown one gives none, which leaves the whole tag as literal text.
std::optional<Color> ParseColorValue(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#')
        return Color::FromHex(value);
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name)
            return named.color;
    }
    return std::nullopt;
}

// <size=N> in canvas units or <size=N%> of the current size.
std::optional<float> ParseSizeValue(std::string_view value, float currentSize) {
    value = Unquote(value);
    const bool percent = !value.empty() && value.back() == '%';
    if (percent)
        value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = engine::compat::FromChars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so "12px" is refused, and !(number > 0) refuses NaN
    // as well as zero and negatives. The upper limit is checked before a percentage is applied:
    // 50% of 48 gives 24.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0) || number > 10000) {
        return std::nullopt;
    }
    return percent ? currentSize * number / 100.0f : number;
}

// The running look while tags open and close.
struct TagState {
    // The last entry of each stack is in force, and an empty stack means the style's own value.
    // Bold is a depth, so after <b><b></b> the text is still bold.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
};

// Applies the tag between '<' and '>' (exclusive); false when it is no known, well-formed tag.
bool ApplyTag(std::string_view tag, TagState& state, const TextStyle& style) {
    const std::string lowered = Lower(tag);
    const std::string_view name = lowered;
    if (name == "b")
        return ++state.boldDepth, true;
    if (name == "i")
        return ++state.italicDepth, true;
    if (name == "/b") {
        // A closing tag with nothing open still returns true, so it vanishes from the text instead
        // of showing as literal.
        if (state.boldDepth > 0)
            --state.boldDepth;
        return true;
    }
    if (name == "/i") {
        if (state.italicDepth > 0)
            --state.italicDepth;
        return true;
    }
    if (name == "/color") {
        if (!state.colors.empty())
            state.colors.pop_back();
        return true;
    }
    if (name == "/size") {
        if (!state.sizes.empty())
            state.sizes.pop_back();
        return true;
    }
    if (name.starts_with("color=")) {
        // The value is cut from the original tag, not the lowered copy. The offset fits both
        // because lowering works byte by byte and keeps the length.
        const auto color = ParseColorValue(tag.substr(6));
        if (!color)
            return false;
        state.colors.push_back(*color);
        return true;
    }
    if (name.starts_with("size=")) {
        // Percentages build on the innermost open size: <size=50%> twice in a 48 style gives 24,
        // then 12.
        const float current = state.sizes.empty() ? style.fontSize : state.sizes.back();
        const auto size = ParseSizeValue(tag.substr(5), current);
        if (!size)
            return false;
        state.sizes.push_back(*size);
        return true;
    }
    return false;
}

void AppendToSpans(std::vector<TextSpan>& spans, std::string_view text, const TagState& state,
                   const TextStyle& style) {
    if (text.empty())
        return;
    const float size = state.sizes.empty() ? style.fontSize : state.sizes.back();
    const bool bold = style.bold || state.boldDepth > 0;
    Color color = state.colors.empty() ? style.color : state.colors.back();
    if (!state.colors.empty())
        color.a *= style.color.a;  // the label's own fade still applies
    // Text of an unchanged look extends the last span, so a tag without visible effect, such as
    // <b> in a bold style, does not split it.
    if (!spans.empty()) {
        TextSpan& last = spans.back();
        if (last.fontSize == size && last.bold == bold && last.color == color) {
            last.text.append(text);
            return;
        }
    }
    spans.push_back({std::string(text), size, bold, color});
}

// Code points that modify or join the emoji before them. All but the skin tones (0x1F3FB to
// 0x1F3FF) fall outside IsEmojiCodePoint, so the breaker needs this second test.
bool IsJoiner(char32_t codePoint) {
    return codePoint == 0x200D || codePoint == 0xFE0F || codePoint == 0xFE0E ||
           (codePoint >= 0x1F3FB && codePoint <= 0x1F3FF) || codePoint == 0x20E3;
}

// A measured piece of one span, either all emoji or all text.
struct Piece {
    std::string text;
    const TextSpan* span = nullptr;
    bool emoji = false;
    bool space = false;
    float width = 0;
};

// The width is the running sum of the pieces' widths, so whoever adds or removes a piece must
// adjust it too.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Collects a word in _word and moves it to a line only once it is complete, so the wrap decision
// sees its full width. The constructor adds the first line, so _lines.back() is valid until Finish
// gives the lines away; the breaker is not for use after that.
class LineBreaker {
public:
    LineBreaker(const TextStyle& style, float maxWidth, const TextMetrics& metrics)
        : _wrap(style.wrap && maxWidth > 0), _maxWidth(maxWidth), _metrics(metrics) {
        _lines.emplace_back();
    }

    void AddSpan(const TextSpan& span) {
        std::size_t position = 0;
        while (position < span.text.size()) {
            const std::size_t start = position;
            const char32_t codePoint = Utf8::Decode(span.text, position);
            if (codePoint == '\n') {
                // The pending word belongs to the line being ended, so it is flushed first.
                // "a\n\nb" gives three lines, the middle one empty.
                FlushWord();
                _lines.emplace_back();
                continue;
            }
            // Skipping '\r' makes "\r\n" break once.
            if (codePoint == '\r')
                continue;
            const std::string_view bytes(span.text.data() + start, position - start);
            if (codePoint == ' ' || codePoint == '\t') {
                FlushWord();
                AddSpace(span);
                continue;
            }
            // A joiner counts as emoji only right after one: 0xFE0F after 0x2764 stays in the same
            // piece, while after a letter it is dropped.
            const bool emoji = IsEmojiCodePoint(codePoint) || (IsJoiner(codePoint) && _inEmoji);
            if (IsJoiner(codePoint) && !emoji)
                continue;  // a stray selector draws nothing
            AddToWord(span, bytes, emoji);
        }
        FlushWord();
    }

    std::vector<Line> Finish() {
        FlushWord();
        return std::move(_lines);
    }

private:
    // A piece never mixes emoji with text, because the two are measured differently and become
    // separate runs. Both pieces still belong to one word, so no wrap falls between them.
    void AddToWord(const TextSpan& span, std::string_view bytes, bool emoji) {
        if (_word.empty() || _word.back().span != &span || _word.back().emoji != emoji) {
            _word.push_back({std::string(), &span, emoji, false, 0});
        }
        _word.back().text.append(bytes);
        _inEmoji = emoji;
    }

    // Expects the word before it to be flushed already, or the space would land in front of it.
    // Spaces are added without a width check and may overrun the line; Layout trims them at the
    // end. A tab also ends up here as one space.
    void AddSpace(const TextSpan& span) {
        _inEmoji = false;
        Piece space{" ", &span, false, true, 0};
        space.width = _metrics.RunWidth(space.text, span.fontSize, span.bold, false);
        _lines.back().width += space.width;
        _lines.back().pieces.push_back(std::move(space));
    }

    void FlushWord() {
        _inEmoji = false;
        if (_word.empty())
            return;
        float wordWidth = 0;
        for (Piece& piece : _word) {
            piece.width = _metrics.RunWidth(piece.text, piece.span->fontSize, piece.span->bold, piece.emoji);
            wordWidth += piece.width;
        }
        Line* line = &_lines.back();
        // With a limit of 100, a line at 60 and a word of 50 make 110, so the word moves down; a
        // sum of exactly 100 fits. A line holding only spaces or nothing takes the word anyway,
        // since moving it would just leave a blank line.
        if (_wrap && line->width + wordWidth > _maxWidth && HasInk(*line)) {
            _lines.emplace_back();
            // Adding a line may reallocate the vector, so the old pointer cannot be kept.
            line = &_lines.back();
        }
        for (Piece& piece : _word) {
            line->width += piece.width;
            line->pieces.push_back(std::move(piece));
        }
        _word.clear();
    }

    static bool HasInk(const Line& line) {
        return std::any_of(line.pieces.begin(), line.pieces.end(),
                           [](const Piece& piece) { return !piece.space; });
    }

    bool _wrap;
    float _maxWidth;
    const TextMetrics& _metrics;
    std::vector<Line> _lines;
    std::vector<Piece> _word;
    bool _inEmoji = false;
};

// Trailing spaces would push centered and right-aligned lines off their place. A line of nothing
// but spaces becomes empty.
void DropTrailingSpaces(Line& line) {
    while (!line.pieces.empty() && line.pieces.back().space) {
        line.width -= line.pieces.back().width;
        line.pieces.pop_back();
    }
}

}  // namespace

// Goes by code point alone, not by what a font contains, so plain arrows such as 0x2192 count too.
bool IsEmojiCodePoint(char32_t codePoint) {
    return (codePoint >= 0x1F000 && codePoint <= 0x1FAFF) || (codePoint >= 0x2600 && codePoint <= 0x27BF) ||
           (codePoint >= 0x2B00 && codePoint <= 0x2BFF) || (codePoint >= 0x2190 && codePoint <= 0x21FF) ||
           codePoint == 0x00A9 || codePoint == 0x00AE || codePoint == 0x203C || codePoint == 0x2049 ||
           codePoint == 0x2122 || codePoint == 0x2139 || (codePoint >= 0x231A && codePoint <= 0x23FF) ||
           codePoint == 0x3030 || codePoint == 0x303D || codePoint == 0x3297 || codePoint == 0x3299;
}

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<TextSpan> spans;
    TagState state;
    std::size_t literalStart = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] != '<') {
            ++position;
            continue;
        }
        const std::size_t close = text.find('>', position + 1);
        const std::size_t nextOpen = text.find('<', position + 1);
        // Another '<' before the '>' makes this one literal: in "1 < 2 <b>x" the first stays text
        // and the second opens the tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++position;
            continue;
        }
        // The tag is tried on a copy because the text before it must still be emitted with the old
        // look. literalStart moves only when a tag is accepted, so refused ones stay in the
        // pending text.
        TagState next = state;
        if (!ApplyTag(text.substr(position + 1, close - position - 1), next, style)) {
            ++position;
            continue;
        }
        AppendToSpans(spans, text.substr(literalStart, position - literalStart), state, style);
        state = std::move(next);
        position = close + 1;
        literalStart = position;
    }
    AppendToSpans(spans, text.substr(literalStart), state, style);
    return spans;
}

TextBlock Layout(std::string_view text, const TextStyle& style, const Rect& rect,
                 const TextMetrics& metrics) {
    std::vector<TextSpan> spans;
    if (style.richText) {
        spans = ParseRichText(text, style);
    } else if (!text.empty()) {
        spans.push_back({std::string(text), style.fontSize, style.bold, style.color});
    }

    LineBreaker breaker(style, rect.width, metrics);
    for (const TextSpan& span : spans)
        breaker.AddSpan(span);
    std::vector<Line> lines = breaker.Finish();

    TextBlock block;
    block.lines = static_cast<int>(lines.size());
    struct LineBox {
        float ascent;
        float height;
    };
    std::vector<LineBox> boxes;
    boxes.reserve(lines.size());
    for (Line& line : lines) {
        DropTrailingSpaces(line);
        float ascent = 0;
        float height = 0;
        // A blank line has no piece to measure and takes the style's size, so it keeps its height.
        if (line.pieces.empty()) {
            ascent = metrics.Ascent(style.fontSize);
            height = metrics.LineHeight(style.fontSize);
        }
        for (const Piece& piece : line.pieces) {
            ascent = std::max(ascent, metrics.Ascent(piece.span->fontSize));
            height = std::max(height, metrics.LineHeight(piece.span->fontSize));
        }
        // The tallest piece sets the line's ascent and height, and smaller ones share its
        // baseline. Spacing scales the height but not the ascent: a height of 60 at spacing 1.5
        // becomes 90, with the extra below the text.
        boxes.push_back({ascent, height * style.lineSpacing});
        block.size.x = std::max(block.size.x, line.width);
        block.size.y += height * style.lineSpacing;
    }
    // The breaker yields one line even for empty text, so lines stays 1 while the height is reset
    // to 0.
    if (text.empty()) {
        block.size.y = 0;
        return block;
    }

    const float alignV =
        style.alignV == TextAlignV::Top ? 0.0f : (style.alignV == TextAlignV::Middle ? 0.5f : 1.0f);
    const float alignH =
        style.alignH == TextAlignH::Left ? 0.0f : (style.alignH == TextAlignH::Center ? 0.5f : 1.0f);
    // Negative when the text is taller than the rectangle: a block of 120 in 100, set to the
    // middle, starts at -10 and overflows equally at both ends.
    float top = (rect.height - block.size.y) * alignV;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Line& line = lines[lineIndex];
        float x = (rect.width - line.width) * alignH;
        const float baseline = top + boxes[lineIndex].ascent;
        for (const Piece& piece : line.pieces) {
            // Words and spaces of one look on one line merge into a single run. The exact
            // comparison of baselines works because pieces of a line share the same computed
            // value.
            TextRun* last = block.runs.empty() ? nullptr : &block.runs.back();
            const bool joins = last && last->origin.y == baseline && last->fontSize == piece.span->fontSize &&
                               last->bold == piece.span->bold && last->emoji == piece.emoji &&
                               last->color == piece.span->color;
            if (joins) {
                last->text += piece.text;
                last->width += piece.width;
            } else {
                block.runs.push_back({piece.text,
                                      {x, baseline},
                                      piece.width,
                                      piece.span->fontSize,
                                      piece.span->bold,
                                      piece.emoji,
                                      piece.span->color});
            }
            x += piece.width;
        }
        top += boxes[lineIndex].height;
    }
    return block;
}

}  // namespace engine::TextLayout
