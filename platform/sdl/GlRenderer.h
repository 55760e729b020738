#pragma once

#include "engine/render/RenderBackend.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/GlQuad.h"
#include "platform/sdl/GlShaders.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Mesh;
struct FrameDrawList;
struct MeshDraw;
struct SpriteDraw;
struct ParticleDraw;
}  // namespace engine

namespace platform {

class GlCanvasRenderer;
class GlFrameQueue;
class GlMeshCache;
class GlProgram;
class SdlWindow;
class TextRasterizer;

// The OpenGL renderer (3.3 core or ES 3.0, whichever the window got). Per
// frame: lit opaque meshes with their outlines, the sky gradient behind them
// (only where they left the screen uncovered), blob shadows, blended meshes
// and sprites back to front, particles (all at the frame's resolution scale),
// then the interface layers at full resolution; optionally saved as a PNG,
// then presented.
//
//   std::string error;
//   auto window = platform::SdlWindow::Create({}, error);
//   platform::TextRasterizer text;
//   auto renderer = platform::GlRenderer::Create(*window, &text, error);
//   world.System<engine::RenderSystem>().SetBackend(renderer.get());
//   world.System<engine::RenderSystem>().SetTextMetrics(&text);
//   world.System<engine::RenderSystem>().SetEmojiSource(&text);
//
// The window and the rasterizer must outlive the renderer; the context must
// stay current.
class GlRenderer final : public engine::RenderBackend {
public:
    // Loads OpenGL and builds every shader; null with the reason on failure.
    static std::unique_ptr<GlRenderer> Create(SdlWindow& window, const TextRasterizer* text,
                                              std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    engine::Vec2 DrawableSize() const override;
    bool DrawFrame(const engine::FrameDrawList& frame) override;
    engine::TextureHandle CreateTexture(const engine::Image& image, bool smooth = true) override;
    bool UpdateTexture(engine::TextureHandle texture, const engine::Image& image) override;
    void DestroyTexture(engine::TextureHandle texture) override;

    // When false, DrawFrame leaves the picture in the back buffer (tests read it).
    void SetPresent(bool present) { _present = present; }

    // Waits until the GPU has finished every command given (timing).
    void Finish() const { _gl.Finish(); }
    // The picture in the back buffer, top row first (after DrawFrame without present).
    engine::Image ReadPixels() const;
    GlslDialect dialect() const { return _dialect; }
    std::string glVersion() const;
    std::size_t cachedMeshes() const;

private:
    GlRenderer(SdlWindow& window, const TextRasterizer* text);
    bool Initialise(std::string& error);
    GlProgram& Program(GlProgramId id) { return *_programs[static_cast<int>(id)]; }
    GLuint Texture(engine::TextureHandle handle) const;

    void BindSceneTarget(engine::Vec2 size);
    void DrawSky(const engine::FrameDrawList& frame);
    void SetFog(GlProgram& program, const engine::FrameDrawList& frame, bool enabled);
    void DrawOpaque(const engine::FrameDrawList& frame);
    void DrawOutlines(const engine::FrameDrawList& frame);
    void DrawShadows(const engine::FrameDrawList& frame);
    void DrawTransparent(const engine::FrameDrawList& frame);
    void DrawLitMesh(const engine::FrameDrawList& frame, const engine::MeshDraw& draw, bool materialChanged);
    // The draw's mesh, or its coarse version where it is small in this frame's picture.
    const engine::Mesh& DrawnMesh(const engine::MeshDraw& draw) const;
    void DrawSprite(const engine::FrameDrawList& frame, const engine::SpriteDraw& draw);
    void DrawParticles(const engine::FrameDrawList& frame);
    bool SaveScreenshot(const std::string& path) const;

    struct TextureEntry {
        GLuint id = 0;
        bool smooth = true;
    };

    SdlWindow& _window;
    const TextRasterizer* _text;
    GlApi _gl;
    GlslDialect _dialect = GlslDialect::Core330;
    std::array<std::unique_ptr<GlProgram>, 8> _programs;
    std::unique_ptr<GlMeshCache> _meshes;
    std::unique_ptr<GlCanvasRenderer> _canvas;
    std::unique_ptr<GlFrameQueue> _frameQueue;
    std::unordered_map<std::uint32_t, TextureEntry> _textures;
    std::uint32_t _nextTexture = 1;
    GLuint _emptyArray = 0;  // the sky draws from gl_VertexID alone
    GlQuad _spriteQuad;      // corners -0.5..0.5
    GlQuad _shadowQuad;      // corners -1..1
    GLuint _particleArray = 0, _particleBuffer = 0, _particleIndices = 0;
    std::vector<float> _particleVertices;
    GLuint _sceneFramebuffer = 0, _sceneColor = 0, _sceneDepth = 0;
    engine::Vec2 _sceneSize{0, 0};
    float _sceneScale = 1;             // this frame's resolution scale
    bool _scaledTargetBroken = false;  // the driver refused the scaled target: always full resolution
    bool _present = true;
    engine::Mat4 _viewProjection{1};
    float _projectionScaleY = 1;  // the frame's projection [1][1]
    float _sceneHeight = 0;       // pixels
};

}  // namespace platform
