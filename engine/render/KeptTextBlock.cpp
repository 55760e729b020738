/*
 * Answers a request from the kept block while its inputs match those of the last layout, and
 * otherwise lays the text out anew and stores the new inputs beside it.
 */
#include "engine/render/KeptTextBlock.h"

namespace engine {

namespace {

// The parts of a look that TextLayout::Layout reads; outlines and shadows are drawn around the block.
bool SameLayout(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold && a.alignH == b.alignH &&
           a.alignV == b.alignV && a.wrap == b.wrap && a.richText == b.richText &&
           a.lineSpacing == b.lineSpacing;
}

}  // namespace

bool KeptTextBlock::Holds(std::string_view text, const TextStyle& style, Vec2 boxSize,
                          const TextMetrics& metrics) const {
    // Metrics are compared by address, not by content. The text comes last, as the longest
    // comparison.
    return _laidOut && _metrics == &metrics && _boxSize == boxSize && SameLayout(_style, style) &&
           _text == text;
}

const TextBlock& KeptTextBlock::Layout(std::string_view text, const TextStyle& style, Vec2 boxSize,
                                       const TextMetrics& metrics) {
    if (!Holds(text, style, boxSize, metrics)) {
        _block = TextLayout::Layout(text, style, Rect{0, 0, boxSize.x, boxSize.y}, metrics);
        _text.assign(text);
        _style = style;
        _boxSize = boxSize;
        _metrics = &metrics;
        _laidOut = true;
    }
    // The reference is to the member, so a later call that lays out again changes what it shows.
    return _block;
}

}  // namespace engine
