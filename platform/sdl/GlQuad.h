#pragma once

#include "platform/sdl/GlApi.h"

namespace platform {

// A vertex array of two triangles covering the square [low, high]^2, its
// corners in attribute 0 (vec2): the base of every flat thing drawn.
struct GlQuad {
    GLuint array = 0;
    GLuint buffer = 0;

    static GlQuad Make(const GlApi& gl, float low, float high);
    void Destroy(const GlApi& gl);
    // Binds it and draws its six corners.
    void Draw(const GlApi& gl) const;
};

}  // namespace platform
