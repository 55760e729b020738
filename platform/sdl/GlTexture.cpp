/*
 * Puts pixels from memory into an existing GL texture and sets its filtering and clamping,
 * replacing the level 0 image it had. Both functions work on the active unit's GL_TEXTURE_2D
 * binding, so a context must be current, and both leave the unpack alignment at 1.
 */
#include "platform/sdl/GlTexture.h"

namespace platform {

void UploadTexture(const GlApi& gl, GLuint texture, const engine::Image& image, bool smooth) {
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Mipmaps are built from level 0, so this must follow TexImage2D.
    if (smooth)
        gl.GenerateMipmap(GL_TEXTURE_2D);
}

void UploadChannel(const GlApi& gl, GLuint texture, int width, int height, const std::uint8_t* values) {
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed single bytes: under GL's default alignment of 4, a row 5 texels wide would
    // be read as 8 bytes and the image would skew.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, values);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.GenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace platform
