/*
 * Estimates a run's width without a font, from its code point count; four bold characters at size
 * 10 measure 4 * 0.6 * 10 = 24.
 */
#include "engine/render/TextMetrics.h"

#include "engine/render/Utf8.h"

namespace engine {

float EstimatedTextMetrics::RunWidth(std::string_view utf8, float fontSize, bool bold, bool emoji) const {
    const float perGlyph = emoji ? 1.2f : (bold ? 0.6f : 0.55f);
    return static_cast<float>(Utf8::CountCodePoints(utf8)) * perGlyph * fontSize;
}

const EstimatedTextMetrics& EstimatedTextMetrics::Shared() {
    static const EstimatedTextMetrics instance;
    return instance;
}

}  // namespace engine
