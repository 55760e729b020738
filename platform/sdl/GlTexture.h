#pragma once

#include "engine/render/Texture.h"
#include "platform/sdl/GlApi.h"

#include <cstdint>

namespace platform {

// Fills the texture with the RGBA image, edges clamped: linear filtering
// with mipmaps when smooth, nearest otherwise. Leaves it bound.
void UploadTexture(const GlApi& gl, GLuint texture, const engine::Image& image, bool smooth);
// Fills the texture with one 8-bit channel a texel (read as .r), linear with
// mipmaps, edges clamped. Leaves it bound.
void UploadChannel(const GlApi& gl, GLuint texture, int width, int height, const std::uint8_t* values);

}  // namespace platform
