#pragma once

#include "engine/render/Texture.h"
#include "platform/sdl/GlApi.h"

namespace platform {

// Fills the texture with the RGBA image, edges clamped: linear filtering
// with mipmaps when smooth, nearest otherwise. Leaves it bound.
void UploadTexture(const GlApi& gl, GLuint texture, const engine::Image& image, bool smooth);

}  // namespace platform
