#pragma once

#include <string>
#include <vector>

namespace platform {

// The GLSL dialect a context takes: desktop OpenGL 3.3 core or OpenGL ES 3.0.
enum class GlslDialect { Core330, Es300 };

// The renderer's shader programs.
enum class GlProgramId { Sky, Lit, Outline, Shadow, Sprite, Particle, Canvas, Text };

// One program's two stages, written once without a #version line: the
// bodies are valid for both dialects.
struct GlShaderSource {
    GlProgramId id;
    const char* name;
    const char* vertex;
    const char* fragment;
};

namespace GlShaders {

const std::vector<GlShaderSource>& All();
// The stage's full text for the dialect: the #version line, the precision
// statements ES needs, then the body.
std::string Compose(const char* body, GlslDialect dialect);

}  // namespace GlShaders

}  // namespace platform
