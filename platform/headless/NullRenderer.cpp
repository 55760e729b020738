/*
 * Stands in for a real renderer by counting the contents of each frame and keeping a table of
 * texture sizes by id. DrawFrame replaces the statistics of the previous frame, while the texture
 * methods work on the table alone, so neither side depends on the other. Pixels are not stored.
 */
#include "platform/headless/NullRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"

namespace platform {

using engine::CanvasLayer;
using engine::CanvasLayerCommands;
using engine::FrameDrawList;
using engine::Image;
using engine::Log;
using engine::ParticleDraw;
using engine::TextureHandle;
using engine::Vec2;

bool NullRenderer::DrawFrame(const FrameDrawList& frame) {
    ++_frames;
    // Totals below are added up with +=, so they must start from zero each frame.
    _last = {};
    _last.hasCamera = frame.hasCamera;
    _last.opaque = static_cast<int>(frame.opaque.size());
    _last.transparent = static_cast<int>(frame.transparent.size());
    _last.shadows = static_cast<int>(frame.shadows.size());
    _last.particleSystems = static_cast<int>(frame.particles.size());
    for (const ParticleDraw& batch : frame.particles)
        _last.particles += static_cast<int>(batch.particles->size());
    if (frame.canvas) {
        for (int layer = 0; layer < engine::kCanvasLayerCount; ++layer) {
            const auto canvasLayer = static_cast<CanvasLayer>(layer);
            // Hidden layers are left out, so the canvas counts cover just what would be visible.
            if (!frame.canvas->IsLayerVisible(canvasLayer))
                continue;
            const CanvasLayerCommands& commands = frame.canvas->Commands(canvasLayer);
            _last.canvasImages += static_cast<int>(commands.images.size());
            _last.canvasTexts += static_cast<int>(commands.texts.size());
        }
    }
    // The frame is already counted here, so a refused screenshot returns false but still shows up
    // in the statistics and in the frame count.
    if (!frame.screenshotPath.empty()) {
        Log::Warning("No screenshot without a window: " + frame.screenshotPath + " was not written");
        return false;
    }
    return true;
}

TextureHandle NullRenderer::CreateTexture(const Image& image, bool) {
    if (!image.IsValid())
        return {};
    // Destroying a texture does not give its id back, so an old handle does not match a newer
    // texture unless the 32-bit counter wraps.
    const std::uint32_t id = _nextTexture++;
    _textures[id] = Vec2(image.width, image.height);
    return {id};
}

bool NullRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    auto it = _textures.find(texture.id);
    if (it == _textures.end() || !image.IsValid())
        return false;
    // The new image may have another size; the handle stays the same.
    it->second = Vec2(image.width, image.height);
    return true;
}

void NullRenderer::DestroyTexture(TextureHandle texture) {
    _textures.erase(texture.id);
}

Vec2 NullRenderer::TextureSize(TextureHandle texture) const {
    auto it = _textures.find(texture.id);
    return it == _textures.end() ? Vec2(0) : it->second;
}

}  // namespace platform
