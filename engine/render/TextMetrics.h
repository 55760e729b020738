#pragma once

#include <string_view>

namespace engine {

// Measures runs of text of one style, in the same units as the font size
// (canvas units on the UI). A backend with real fonts implements it; the
// estimate below stands in when no font is available, so layout works headless.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of a UTF-8 run without line breaks. emoji: the run is
    // pictures drawn from the emoji font (each roughly one em wide).
    virtual float RunWidth(std::string_view utf8, float fontSize, bool bold, bool emoji) const = 0;
    // Distance from one baseline to the next at this size.
    virtual float LineHeight(float fontSize) const = 0;
    // Height of the tallest glyphs above the baseline at this size.
    virtual float Ascent(float fontSize) const = 0;
};

// A fixed-ratio estimate: an average glyph advance of 0.55 em (0.6 bold),
// emoji 1.2 em, line height 1.25 em, ascent 0.95 em. Deterministic.
class EstimatedTextMetrics final : public TextMetrics {
public:
    float RunWidth(std::string_view utf8, float fontSize, bool bold, bool emoji) const override;
    float LineHeight(float fontSize) const override { return fontSize * 1.25f; }
    float Ascent(float fontSize) const override { return fontSize * 0.95f; }

    // The instance used wherever no metrics were installed.
    static const EstimatedTextMetrics& Shared();
};

}  // namespace engine
