#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/GlQuad.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
class Canvas2D;
struct CanvasImage;
struct CanvasText;
struct Image;
}  // namespace engine

namespace platform {

class GlProgram;
class TextRasterizer;

// Draws the interface layers of a Canvas2D over the frame: images (tint,
// rounded corners, fills) and text runs (fill, outline, shadow), each
// clipped by its scissor rectangle. Run pictures are cached as textures and
// dropped when unused for a few seconds; a run drawn with an outline or a
// shadow also keeps how far each of its texels lies outside the letters
// (EdgeDistance), made once, so growing the letters costs one sample a pixel.
class GlCanvasRenderer {
public:
    using TextureLookup = std::function<GLuint(engine::TextureHandle)>;

    // text may be null (no text is drawn). All references must outlive this.
    GlCanvasRenderer(const GlApi& gl, GlProgram& imageProgram, GlProgram& textProgram,
                     const TextRasterizer* text, TextureLookup textures);
    ~GlCanvasRenderer();
    GlCanvasRenderer(const GlCanvasRenderer&) = delete;
    GlCanvasRenderer& operator=(const GlCanvasRenderer&) = delete;

    // Draws every visible layer in order onto the bound framebuffer of the given size.
    void Draw(const engine::Canvas2D& canvas, engine::Vec2 drawableSize);
    std::size_t cachedRuns() const { return _runs.size(); }

private:
    struct CachedRun {
        GLuint texture = 0;
        GLuint edges = 0;  // the EdgeDistance field, once the run is drawn with an outline or shadow
        int width = 0;
        int height = 0;
        float fontPixels = 1;
        float ascent = 0;
        int padding = 0;
        // The texels with any ink, [left, right) x [top, bottom); empty when the run shows nothing.
        int inkLeft = 0;
        int inkTop = 0;
        int inkRight = 0;
        int inkBottom = 0;
        std::int64_t lastUsed = 0;
    };

    void DrawImage(const engine::CanvasImage& image, float scale);
    void DrawText(const engine::CanvasText& text, float scale);
    void Scissor(const engine::Rect& clip, float scale);
    const CachedRun* Run(const std::string& text, int pixelSize, bool bold, bool emoji, int padding,
                         bool withEdges);
    static void FindInk(const engine::Image& picture, CachedRun& run);
    void Evict();
    void Free(CachedRun& run);

    const GlApi& _gl;
    GlProgram& _imageProgram;
    GlProgram& _textProgram;
    const TextRasterizer* _text;
    TextureLookup _textures;
    GlQuad _quad;
    engine::Vec2 _drawable{1, 1};
    std::int64_t _frame = 0;
    std::unordered_map<std::string, CachedRun> _runs;
};

}  // namespace platform
