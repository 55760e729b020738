/*
 * Draws a canvas as a sequence of scissored quads, one for each image and one for each text run.
 * Draw sets the shared GL state and the per-frame uniforms, walks the visible layers in order, and
 * sends each command to DrawImage or DrawText. DrawText gets its pictures from Run, which renders
 * a run on first use, uploads it and keeps it under a key made of everything that changes its
 * look. Draw also advances the frame counter that Run stamps on the entries it hands out, and ends
 * with Evict, which drops entries whose stamp is too old.
 */
#include "platform/sdl/GlCanvasRenderer.h"

#include "engine/render/Canvas2D.h"
#include "engine/render/EdgeDistance.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlTexture.h"
#include "platform/sdl/TextRasterizer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Run textures unused for this many frames are freed.
constexpr std::int64_t kRunLifetimeFrames = 180;

// How far, in texels of a run's picture, a drawn letter's color (or a small
// distance read from the field) can reach past its ink when the picture is
// shown k screen pixels a texel. A picture drawn smaller is read from mip
// levels up to 2 / k texels coarse, where one texel averages a block that may
// touch ink across its diagonal and bilinear filtering adds its neighbour:
// about 5 / k; the rest is to spare.
float FilterReach(float k) {
    // At k = 1 or larger the reach is 10 texels; at k = 0.5 it is 2 + 8 * 2 = 18. Enlarging a
    // picture never lowers it below 10.
    return 2 + 8 * std::max(1.0f, 1.0f / k);
}

}  // namespace

// Creates the quad at once, so gl must already be loaded and its context current. The quad spans 0
// to 1 on both axes.
GlCanvasRenderer::GlCanvasRenderer(const GlApi& gl, GlProgram& imageProgram, GlProgram& textProgram,
                                   const TextRasterizer* text, TextureLookup textures)
    : _gl(gl),
      _imageProgram(imageProgram),
      _textProgram(textProgram),
      _text(text),
      _textures(std::move(textures)),
      _quad(GlQuad::Make(gl, 0, 1)) {}

// Deletes GL objects, so the context has to be current here too.
GlCanvasRenderer::~GlCanvasRenderer() {
    for (auto& [key, run] : _runs)
        Free(run);
    _quad.Destroy(_gl);
}

// Leaves blending on and depth writes off when it returns; GlRenderer::DrawFrame turns depth
// writes back on before its next clear.
void GlCanvasRenderer::Draw(const engine::Canvas2D& canvas, engine::Vec2 drawableSize) {
    // This counter is the cache's clock. It advances once per Draw, so frames without a canvas do
    // not age the runs.
    ++_frame;
    _drawable = drawableSize;
    const float scale = canvas.scale();
    // Bottom and top are swapped so that y grows downward from the top left corner, as canvas
    // coordinates do.
    const engine::Mat4 projection = glm::ortho(0.0f, drawableSize.x, drawableSize.y, 0.0f, -1.0f, 1.0f);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.DepthMask(GL_FALSE);
    _gl.Enable(GL_BLEND);
    // Alpha has its own source factor, ONE, so that drawing over an opaque target keeps it opaque:
    // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.75.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.Enable(GL_SCISSOR_TEST);
    _gl.ActiveTexture(GL_TEXTURE0);
    _imageProgram.Use();
    // Uniform values stay with their program, so these are set once here and survive the switches
    // between the two programs below.
    _imageProgram.Set("uProjection", projection);
    _imageProgram.Set("uTexture", 0);
    _textProgram.Use();
    _textProgram.Set("uProjection", projection);
    _textProgram.Set("uTexture", 0);
    _textProgram.Set("uEdges", 1);
    _textProgram.Set("uMaxDistance", engine::EdgeDistance::kMaxDistance);

    for (int layerIndex = 0; layerIndex < engine::kCanvasLayerCount; ++layerIndex) {
        const auto layer = static_cast<engine::CanvasLayer>(layerIndex);
        if (!canvas.IsLayerVisible(layer))
            continue;
        const engine::CanvasLayerCommands& commands = canvas.Commands(layer);
        // The order list keeps images and texts interleaved as they were issued; drawing one kind
        // first would change what covers what.
        for (const engine::CanvasCommand& command : commands.order) {
            if (command.kind == engine::CanvasCommand::Kind::Image) {
                DrawImage(commands.images[command.index], scale);
            } else {
                DrawText(commands.texts[command.index], scale);
            }
        }
    }
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.BindVertexArray(0);
    // Runs after all drawing, so no CachedRun pointer from Run is still in use when entries are
    // erased.
    Evict();
}

// Rounds the clip outward to whole pixels, so a partly covered edge pixel is kept.
void GlCanvasRenderer::Scissor(const engine::Rect& clip, float scale) {
    const int left = static_cast<int>(std::floor(clip.x * scale));
    const int top = static_cast<int>(std::floor(clip.y * scale));
    const int right = static_cast<int>(std::ceil(clip.xMax() * scale));
    const int bottom = static_cast<int>(std::ceil(clip.yMax() * scale));
    // GL counts scissor rows from the bottom. On a drawable 1920 high, a clip from y 100 to 300 at
    // scale 1 starts at 1920 - 300 = 1620 and is 200 high. Negative sizes are a GL error, so an
    // inverted clip becomes empty.
    _gl.Scissor(left, static_cast<int>(_drawable.y) - bottom, std::max(right - left, 0),
                std::max(bottom - top, 0));
}

void GlCanvasRenderer::DrawImage(const engine::CanvasImage& image, float scale) {
    const engine::ImageStyle& style = image.style;
    // Zero when there is no sprite or its handle is unknown; uTextured then tells the shader to do
    // without a texture.
    const GLuint texture = style.sprite ? _textures(style.sprite.texture) : 0;
    Scissor(image.clip, scale);
    _imageProgram.Use();
    _imageProgram.Set("uRect",
                      engine::Vec4(image.rect.x, image.rect.y, image.rect.width, image.rect.height) * scale);
    _imageProgram.Set("uUvRect", engine::Vec4(style.sprite.uv.x, style.sprite.uv.y, style.sprite.uv.width,
                                              style.sprite.uv.height));
    _imageProgram.Set("uColor", style.color);
    _imageProgram.Set("uTextured", texture ? 1 : 0);
    _imageProgram.Set("uRadius", style.cornerRadius * scale);
    // -1 stands for "not filled", apart from the fill methods' own values.
    _imageProgram.Set("uFillMethod", style.filled ? static_cast<int>(style.fillMethod) : -1);
    _imageProgram.Set("uFillOrigin", style.fillOrigin);
    _imageProgram.Set("uFillClockwise", style.fillClockwise ? 1 : 0);
    _imageProgram.Set("uFillAmount", style.fillAmount);
    _gl.BindTexture(GL_TEXTURE_2D, texture);
    _quad.Draw(_gl);
}

void GlCanvasRenderer::DrawText(const engine::CanvasText& text, float scale) {
    if (!_text)
        return;
    Scissor(text.clip, scale);
    _textProgram.Use();
    // The padding below follows from this width: 3 pixels give ceil(3.6) = 4, then (4 + 5) / 4 * 4
    // = 8. At 30 pixels the formula gives 40, which the clamp cuts to 32.
    const float outlinePixels = std::max(text.outlineWidth * scale, 0.0f);
    for (const engine::TextRun& run : text.block.runs) {
        const float fontPixels = run.fontSize * scale;
        if (fontPixels < 1 || run.text.empty())
            continue;
        // Rounded up to a multiple of 4 so animated sizes keep hitting the same cached picture.
        const int padding =
            std::clamp((static_cast<int>(std::ceil(outlinePixels * 1.2f)) + 5) / 4 * 4, 4, 32);
        const bool shadowed = text.shadow && text.shadowColor.a > 0;
        const bool outlined = outlinePixels > 0 && text.outlineColor.a > 0;
        const CachedRun* picture = Run(run.text, static_cast<int>(std::lround(fontPixels)), run.bold,
                                       run.emoji, padding, shadowed || outlined);
        if (!picture)
            continue;
        if (picture->inkRight <= picture->inkLeft)
            continue;  // only blanks: nothing shows
        // Screen pixels per picture texel. A 30 pixel run shown from a picture made at 40 has k =
        // 0.75, and its ramp of 1.33 texels is then one screen pixel.
        const float k = fontPixels / picture->fontPixels;
        const engine::Vec2 baseline = (engine::Vec2(text.rect.x, text.rect.y) + run.origin) * scale;
        const engine::Vec4 rect(baseline.x - picture->padding * k,
                                baseline.y - (picture->ascent + picture->padding) * k, picture->width * k,
                                picture->height * k);
        // Drawn smaller than its picture, a texel is less than a pixel: the
        // grown edge still softens over one pixel, as the mipmapped letters do.
        const float ramp = std::max(1.0f, 1.0f / k);
        // The outline width in texels, the unit of the picture and its distance field.
        const float spread = outlinePixels / k;
        const bool grown = picture->edges && (shadowed || outlined);
        _textProgram.Set("uRamp", ramp);
        if (picture->edges) {
            _gl.ActiveTexture(GL_TEXTURE1);
            _gl.BindTexture(GL_TEXTURE_2D, picture->edges);
            _gl.ActiveTexture(GL_TEXTURE0);
        }
        _gl.BindTexture(GL_TEXTURE_2D, picture->texture);
        const engine::Vec2 offset = shadowed ? text.shadowOffset * scale : engine::Vec2(0);
        // The quad covers only what can show of the letters, their outline and
        // their shadow: past the grown edge (which the field cannot measure
        // beyond its largest distance) every pixel would be thrown away.
        float reach = FilterReach(k) + (grown ? spread + ramp * 0.5f : 0);
        if (grown && spread + ramp * 0.5f + 2 >= engine::EdgeDistance::kMaxDistance)
            reach = static_cast<float>(std::max(picture->width, picture->height));
        // Kept inside the picture, since there are no texels beyond its padding.
        const engine::Vec2 inkLow =
            glm::max(engine::Vec2(picture->inkLeft, picture->inkTop) - reach, engine::Vec2(0));
        const engine::Vec2 inkHigh = glm::min(engine::Vec2(picture->inkRight, picture->inkBottom) + reach,
                                              engine::Vec2(picture->width, picture->height));
        const engine::Vec2 shown = engine::Vec2(rect) + inkLow * k;
        const engine::Vec2 shownSize = (inkHigh - inkLow) * k;
        // Joins the letters' box and its shifted copy. With shown.x 100, width 50 and a shadow
        // offset of 5 the quad runs from 100 to 155; with an offset of -4 it runs from 96 to 150.
        const engine::Vec2 low = glm::min(shown, shown + offset);
        const engine::Vec2 high = glm::max(shown, shown + offset) + shownSize;
        _textProgram.Set("uRect", engine::Vec4(low, high - low));
        _textProgram.Set("uPicture", rect);
        _textProgram.Set("uShadowOffset", offset);
        _textProgram.Set("uColor", run.color);
        _textProgram.Set("uEmoji", run.emoji ? 1 : 0);
        _textProgram.Set("uGrown", grown ? 1 : 0);
        // Multiplied by the run's own alpha, so outline and shadow fade together with the letters.
        _textProgram.Set("uOutlineColor", outlined
                                              ? text.outlineColor.WithAlpha(text.outlineColor.a * run.color.a)
                                              : engine::Color(0, 0, 0, 0));
        _textProgram.Set("uShadowColor", shadowed
                                             ? text.shadowColor.WithAlpha(text.shadowColor.a * run.color.a)
                                             : engine::Color(0, 0, 0, 0));
        _textProgram.Set("uSpread", spread);
        _quad.Draw(_gl);
    }
}

// Returns null when the run cannot be rendered. Nothing is cached in that case, so the next draw
// tries again.
const GlCanvasRenderer::CachedRun* GlCanvasRenderer::Run(const std::string& text, int pixelSize, bool bold,
                                                         bool emoji, int padding, bool withEdges) {
    std::string key = text;
    // The separator ends the text. Without it "A1" at raster size 6 and "A" at 16 would share the
    // key "A16...".
    key += '\x1f';
    // Sizes with the same raster size share one picture, and emoji share one across all sizes;
    // DrawText scales it by k.
    key += std::to_string(emoji ? 0 : TextRasterizer::RasterSize(pixelSize));
    key += bold ? 'b' : 'r';
    key += emoji ? 'e' : 't';
    key += std::to_string(padding);
    auto it = _runs.find(key);
    // An entry without edges does not serve a caller who needs them. The run is then rendered
    // again, because its pixels are not kept after the upload, and only the edge texture is added
    // to the entry.
    if (it != _runs.end() && (it->second.edges || !withEdges)) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    auto picture = _text->RenderRun(text, pixelSize, bold, emoji, padding);
    if (!picture || !picture->image.IsValid())
        return nullptr;
    if (it == _runs.end()) {
        CachedRun run;
        run.width = picture->image.width;
        run.height = picture->image.height;
        run.fontPixels = picture->fontPixels;
        run.ascent = picture->ascent;
        run.padding = padding;
        FindInk(picture->image, run);
        _gl.GenTextures(1, &run.texture);
        UploadTexture(_gl, run.texture, picture->image, true);
        it = _runs.emplace(std::move(key), run).first;
    }
    CachedRun& run = it->second;
    run.lastUsed = _frame;
    if (withEdges) {
        const engine::EdgeDistance field = engine::EdgeDistance::Of(picture->image);
        _gl.GenTextures(1, &run.edges);
        UploadChannel(_gl, run.edges, field.width, field.height, field.values.data());
    }
    return &run;
}

void GlCanvasRenderer::FindInk(const engine::Image& picture, CachedRun& run) {
    // Starts inverted, so a picture without ink ends with inkRight 0, not above inkLeft, which
    // DrawText takes as blank.
    run.inkLeft = picture.width;
    run.inkTop = picture.height;
    run.inkRight = 0;
    run.inkBottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y)[3] == 0)
                continue;
            run.inkLeft = std::min(run.inkLeft, x);
            // The upper bounds are exclusive: ink in columns 3 to 5 gives 3 and 6.
            run.inkRight = std::max(run.inkRight, x + 1);
            run.inkTop = std::min(run.inkTop, y);
            run.inkBottom = std::max(run.inkBottom, y + 1);
        }
    }
}

void GlCanvasRenderer::Evict() {
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (_frame - it->second.lastUsed > kRunLifetimeFrames) {
            Free(it->second);
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

void GlCanvasRenderer::Free(CachedRun& run) {
    _gl.DeleteTextures(1, &run.texture);
    if (run.edges)
        _gl.DeleteTextures(1, &run.edges);
}

}  // namespace platform
