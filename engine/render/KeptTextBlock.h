#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"

namespace engine {

// One text block laid out and kept for the frames that draw it again
// unchanged. Interface text mostly stays the same from frame to frame, and
// laying it out (rich-text tags, line breaks, a measure of every word) is the
// larger part of drawing it. The block is laid out again when the text, a
// part of its look that layout reads, the box's size or the metrics change.
class KeptTextBlock {
public:
    // The block of text laid out in a box of boxSize (see TextLayout::Layout:
    // runs are placed relative to the box's corner, so where the box stands
    // does not matter).
    const TextBlock& Layout(std::string_view text, const TextStyle& style, Vec2 boxSize,
                            const TextMetrics& metrics);

private:
    bool Holds(std::string_view text, const TextStyle& style, Vec2 boxSize, const TextMetrics& metrics) const;

    bool _laidOut = false;
    std::string _text;
    TextStyle _style;
    Vec2 _boxSize{0};
    const TextMetrics* _metrics = nullptr;
    TextBlock _block;
};

}  // namespace engine
