#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

struct FrameDrawList;

// What draws the frames: the OpenGL renderer with a window, or a null
// renderer headless. The render system builds a FrameDrawList every frame
// and hands it over.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the surface drawn to, in pixels.
    virtual Vec2 DrawableSize() const = 0;
    // Draws and presents one frame. When frame.screenshotPath is set the
    // picture is saved there first; false when that failed (logged).
    virtual bool DrawFrame(const FrameDrawList& frame) = 0;

    // Textures: the handle stays valid until DestroyTexture. smooth picks
    // linear filtering with mipmaps, otherwise nearest. An invalid image
    // gives an empty handle.
    virtual TextureHandle CreateTexture(const Image& image, bool smooth = true) = 0;
    // Replaces the pixels (the size may change); false for an unknown handle or invalid image.
    virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
};

}  // namespace engine
