/*
 * Records a frame's images and texts as commands per layer, for the backend to read through
 * Commands. BeginFrame comes first: it sets the scale and empties the layers and both stacks. Each
 * draw call stores the clip and group alpha in force at that moment, so later pushes and pops do
 * not change it. Images and texts lie in separate vectors, and order ties them together by kind
 * and index.
 */
#include "engine/render/Canvas2D.h"

#include "engine/core/Log.h"
#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasLayerCommands::Clear() {
    order.clear();
    images.clear();
    texts.clear();
}

void Canvas2D::BeginFrame(Vec2 pixelSize) {
    // At least one pixel each way: a 0 x 0 drawable would make the scale 0, and size() divides by
    // it.
    _pixelSize = {std::max(pixelSize.x, 1.0f), std::max(pixelSize.y, 1.0f)};
    UpdateScale();
    for (CanvasLayerCommands& layer : _layers)
        layer.Clear();
    _clipStack.clear();
    _alphaStack.clear();
    _layer = CanvasLayer::Screen;
}

void Canvas2D::SetMatchWidthOrHeight(float match) {
    _match = match < 0 ? kExpand : std::clamp(match, 0.0f, 1.0f);
    UpdateScale();
}

float Canvas2D::ReferenceScale(Vec2 pixels, float match) {
    const float widthRatio = pixels.x / kReferenceSize.x;
    const float heightRatio = pixels.y / kReferenceSize.y;
    // The smaller ratio lets the whole reference fit: 2160 x 1920 pixels have ratios 2 and 1, so
    // the scale is 1 and the canvas 2160 x 1920 units.
    if (match < 0)
        return std::min(widthRatio, heightRatio);
    // Blending in log space keeps the scale symmetric: a window twice as wide
    // and half as tall as the reference keeps scale 1 at match 0.5. Written as
    // one power of the ratio of ratios, so a window of the reference aspect
    // gets its exact scale.
    return widthRatio * Mathf::Pow(heightRatio / widthRatio, std::clamp(match, 0.0f, 1.0f));
}

void Canvas2D::UpdateScale() {
    _scale = ReferenceScale(_pixelSize, _match);
}

void Canvas2D::PushClipRect(const Rect& rect) {
    // Each entry is already the full intersection, so the top alone is the current clip and a pop
    // restores the one before.
    _clipStack.push_back(Rect::Intersect(clipRect(), rect));
}

void Canvas2D::PopClipRect() {
    if (_clipStack.empty()) {
        Log::Warning("Canvas2D: PopClipRect without a matching PushClipRect");
        return;
    }
    _clipStack.pop_back();
}

Rect Canvas2D::clipRect() const {
    if (!_clipStack.empty())
        return _clipStack.back();
    const Vec2 extent = size();
    return {0, 0, extent.x, extent.y};
}

void Canvas2D::PushAlpha(float alpha) {
    // Stores the product, not the factor: pushing 0.5 twice gives 0.25. The parameter hides the
    // method, hence this->.
    _alphaStack.push_back(this->alpha() * std::clamp(alpha, 0.0f, 1.0f));
}

void Canvas2D::PopAlpha() {
    if (_alphaStack.empty()) {
        Log::Warning("Canvas2D: PopAlpha without a matching PushAlpha");
        return;
    }
    _alphaStack.pop_back();
}

float Canvas2D::alpha() const {
    return _alphaStack.empty() ? 1.0f : _alphaStack.back();
}

void Canvas2D::DrawImage(const Rect& rect, const ImageStyle& style) {
    const Rect clip = clipRect();
    if (rect.IsEmpty() || Rect::Intersect(rect, clip).IsEmpty())
        return;
    ImageStyle recorded = style;
    recorded.color.a *= alpha();
    if (recorded.color.a <= 0)
        return;
    recorded.fillAmount = std::clamp(recorded.fillAmount, 0.0f, 1.0f);
    if (recorded.filled && recorded.fillAmount <= 0)
        return;
    // A radius of 50 on a 100 x 40 rect becomes 20, which rounds the short ends fully.
    recorded.cornerRadius = std::clamp(recorded.cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    CanvasLayerCommands& layer = _layers[Index(_layer)];
    // The index is the size before the push below, so the two lines must keep this order.
    layer.order.push_back({CanvasCommand::Kind::Image, static_cast<std::uint32_t>(layer.images.size())});
    layer.images.push_back({rect, clip, recorded});
}

void Canvas2D::DrawText(const Rect& rect, std::string_view text, const TextStyle& style) {
    if (text.empty() || !Drawable())
        return;
    Record(rect, TextLayout::Layout(text, style, rect, textMetrics()), style);
}

void Canvas2D::DrawText(const Rect& rect, const TextBlock& block, const TextStyle& style) {
    // Record multiplies the group alpha into the runs, so it gets a copy; a kept block would
    // otherwise fade further with each draw.
    if (Drawable())
        Record(rect, TextBlock(block), style);
}

bool Canvas2D::Drawable() const {
    return !clipRect().IsEmpty() && alpha() > 0;
}

void Canvas2D::Record(const Rect& rect, TextBlock block, const TextStyle& style) {
    if (block.runs.empty())
        return;
    const Rect clip = clipRect();
    const float groupAlpha = alpha();
    for (TextRun& run : block.runs)
        run.color.a *= groupAlpha;
    // Outline and shadow fade with the text as well as the group: outline alpha 0.8, text 0.5 and
    // group 0.5 give 0.2.
    CanvasText recorded{rect,
                        clip,
                        std::move(block),
                        style.outlineWidth,
                        style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a * groupAlpha),
                        style.shadow,
                        style.shadowOffset,
                        style.shadowColor.WithAlpha(style.shadowColor.a * style.color.a * groupAlpha)};
    CanvasLayerCommands& layer = _layers[Index(_layer)];
    layer.order.push_back({CanvasCommand::Kind::Text, static_cast<std::uint32_t>(layer.texts.size())});
    layer.texts.push_back(std::move(recorded));
}

Vec2 Canvas2D::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) const {
    // Only the width of this rect matters for wrapping; the current clip and alpha play no part in
    // measuring.
    return TextLayout::Layout(text, style, {0, 0, maxWidth, 0}, textMetrics()).size;
}

const TextMetrics& Canvas2D::textMetrics() const {
    return _metrics ? *_metrics : static_cast<const TextMetrics&>(EstimatedTextMetrics::Shared());
}

}  // namespace engine
