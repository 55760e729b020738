#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string_view>

namespace engine {

// Turns emoji into pictures (a color emoji font behind it). Implemented by
// the platform's text code; the sticker library falls back to drawn shapes
// without one.
class EmojiSource {
public:
    virtual ~EmojiSource() = default;
    // The picture of one emoji (UTF-8, possibly a joined sequence), square,
    // transparent around it; nullopt when the font has no such glyph.
    virtual std::optional<Image> RenderEmoji(std::string_view utf8, int pixelSize) const = 0;
};

}  // namespace engine
