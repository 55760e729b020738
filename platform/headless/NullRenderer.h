#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>

namespace platform {

// The render backend of headless runs: no window, no GPU. It takes every
// frame, counts what it would have drawn (for tests and the event log), and
// hands out texture handles that remember their size. Screenshots are
// refused with a message, since there is no picture.
//
//   NullRenderer renderer;                       // a 1080 x 1920 "screen"
//   world.System<RenderSystem>().SetBackend(&renderer);
class NullRenderer final : public engine::RenderBackend {
public:
    // What the last frame held.
    struct FrameStats {
        int opaque = 0;
        int transparent = 0;
        int shadows = 0;
        int particleSystems = 0;
        int particles = 0;
        int canvasImages = 0;
        int canvasTexts = 0;
        bool hasCamera = false;
    };

    explicit NullRenderer(engine::Vec2 drawableSize = {1080, 1920}) : _size(drawableSize) {}

    engine::Vec2 DrawableSize() const override { return _size; }
    void SetDrawableSize(engine::Vec2 size) { _size = size; }
    bool DrawFrame(const engine::FrameDrawList& frame) override;

    engine::TextureHandle CreateTexture(const engine::Image& image, bool smooth = true) override;
    bool UpdateTexture(engine::TextureHandle texture, const engine::Image& image) override;
    void DestroyTexture(engine::TextureHandle texture) override;

    const FrameStats& lastFrame() const { return _last; }
    std::int64_t framesDrawn() const { return _frames; }
    std::size_t liveTextures() const { return _textures.size(); }
    // The size of a live texture; (0, 0) for an unknown handle.
    engine::Vec2 TextureSize(engine::TextureHandle texture) const;

private:
    engine::Vec2 _size;
    FrameStats _last;
    std::int64_t _frames = 0;
    std::uint32_t _nextTexture = 1;
    std::unordered_map<std::uint32_t, engine::Vec2> _textures;
};

}  // namespace platform
