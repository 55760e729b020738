#pragma once

#include "engine/render/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

// A texture owned by the render backend, named by an opaque id (0 = none).
struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

// An RGBA8 picture in memory, rows top to bottom, straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    bool IsValid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
    std::uint8_t* At(int px, int py) { return &pixels[(static_cast<std::size_t>(py) * width + px) * 4]; }
    const std::uint8_t* At(int px, int py) const {
        return &pixels[(static_cast<std::size_t>(py) * width + px) * 4];
    }
};

// A region of a texture drawn as one picture: in the world by SpriteRenderer,
// on the canvas by images. uv spans [0, 1] over the texture, v = 0 at the top row.
struct Sprite {
    TextureHandle texture;
    Rect uv{0, 0, 1, 1};
    int pixelWidth = 0;  // size of the region in texels (aspect ratio for drawing)
    int pixelHeight = 0;

    explicit operator bool() const { return static_cast<bool>(texture); }
    float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
