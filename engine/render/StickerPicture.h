#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace engine {

// Bold shapes for sticker pictures drawn without the emoji font.
enum class StickerShape : std::uint8_t {
    Circle,
    Square,
    Triangle,
    Star,
    Heart,
    Diamond,
    Hexagon,
    Plus,
    Ring,
    Crescent,
    Drop,
    Bolt,
    Flower,
    Arrow,
};

// Drawing of sticker pictures on the CPU.
namespace StickerPicture {

// A size x size picture of the shape filled with fill (lighter at the top),
// a dark outline and a small glint, on a transparent ground; antialiased.
Image DrawShape(StickerShape shape, const Color& fill, int size);
// Puts a white border of borderPixels around the opaque part of a picture,
// the die-cut look that keeps a sticker readable on any plate.
Image WithBorder(const Image& picture, int borderPixels);

}  // namespace StickerPicture

}  // namespace engine
