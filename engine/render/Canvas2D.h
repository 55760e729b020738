#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics;

// The interface layers, drawn in this order after the 3D scene (each one
// covers the ones before it). Overlay is not the game's: a viewer's controls
// drawn over a replayed run, above even its loading curtain.
enum class CanvasLayer : std::uint8_t { Screen = 0, Popup = 1, Notification = 2, Loading = 3, Overlay = 4 };
inline constexpr int kCanvasLayerCount = 5;

// How an image is cut by its fill amount.
// fillOrigin: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left (where the sweep starts).
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

// How one image is drawn.
struct ImageStyle {
    Color color = Color::White();  // tint; the whole color for an image without a sprite
    Sprite sprite;                 // no texture: a plain colored shape
    float cornerRadius = 0;        // canvas units; clamped to half the shorter side
    bool filled = false;           // cut by fillAmount (below); otherwise drawn whole
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360 only
    float fillAmount = 1;       // clamped to [0, 1]
};

// One image as recorded: rect and clip in canvas units, alpha already multiplied in.
struct CanvasImage {
    Rect rect;
    Rect clip;
    ImageStyle style;
};

// One laid-out text block as recorded; its runs carry final colors (alpha multiplied in).
struct CanvasText {
    Rect rect;
    Rect clip;
    TextBlock block;
    float outlineWidth = 0;
    Color outlineColor;
    bool shadow = false;
    Vec2 shadowOffset{0};
    Color shadowColor;
};

// One recorded drawing operation of a layer, in recording order.
struct CanvasCommand {
    enum class Kind : std::uint8_t { Image, Text };
    Kind kind = Kind::Image;
    std::uint32_t index = 0;  // into the layer's images or texts
};

// The commands of one layer for one frame.
struct CanvasLayerCommands {
    std::vector<CanvasCommand> order;
    std::vector<CanvasImage> images;
    std::vector<CanvasText> texts;
    void Clear();
};

// Immediate-mode 2D drawing for the interface. Every frame the render system
// calls BeginFrame, the interface records images and text into the current
// layer, and the backend draws the layers after the 3D scene.
//
// Coordinates are canvas units with the origin at the top-left corner and y
// growing downwards. The canvas is laid out for a 1080 x 1920 reference
// screen and scaled to the real one the way a "scale with screen size"
// canvas does: scale = width ratio ^ (1 - match) * height ratio ^ match, so a
// window of the reference aspect shows exactly 1080 x 1920 units.
class Canvas2D {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    // Starts a frame for a drawable of pixelSize pixels: drops every command,
    // resets the clip and alpha stacks and selects the Screen layer.
    void BeginFrame(Vec2 pixelSize);
    // 0 matches the width, 1 the height; values in between blend. kExpand
    // (the default) scales so that the whole 1080 x 1920 reference fits:
    // the canvas is at least that big in both directions, and a layout that
    // fits the reference fits every window.
    static constexpr float kExpand = -1;
    void SetMatchWidthOrHeight(float match);
    // Pixels per reference unit for a drawable of that size under that match rule.
    static float ReferenceScale(Vec2 pixels, float match);

    Vec2 pixelSize() const { return _pixelSize; }
    // The drawable's size in canvas units.
    Vec2 size() const { return _pixelSize / _scale; }
    // Pixels per canvas unit.
    float scale() const { return _scale; }
    // Drawable pixels (origin top-left) to canvas units and back.
    Vec2 PixelToCanvas(Vec2 pixel) const { return pixel / _scale; }
    Vec2 CanvasToPixel(Vec2 point) const { return point * _scale; }

    // Commands go to this layer until the next call.
    void SetLayer(CanvasLayer layer) { _layer = layer; }
    CanvasLayer layer() const { return _layer; }
    // A hidden layer is still recorded but not drawn (the interface hidden for a while).
    void SetLayerVisible(CanvasLayer layer, bool visible) { _layerVisible[Index(layer)] = visible; }
    bool IsLayerVisible(CanvasLayer layer) const { return _layerVisible[Index(layer)]; }

    // Clip rectangles nest: each push clips to its intersection with the
    // current one. Pops beyond the pushes are ignored with a warning.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    Rect clipRect() const;
    // Group opacity: each push multiplies into the current alpha.
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const;

    // Records an image. Nothing is recorded when it is fully clipped, fully
    // transparent, or its fill amount is 0.
    void DrawImage(const Rect& rect, const ImageStyle& style);
    // Records a text block laid out inside rect (see TextStyle). Rich-text tags
    // <color=#hex>, <b>, <size=N> are read when style.richText is set.
    void DrawText(const Rect& rect, std::string_view text, const TextStyle& style);
    // Records a block already laid out for rect's size (KeptTextBlock keeps one
    // for the frames that draw the same text again); style gives its effects.
    void DrawText(const Rect& rect, const TextBlock& block, const TextStyle& style);
    // Size in canvas units that the text needs; maxWidth > 0 wraps lines at
    // that width (when style.wrap is set).
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0) const;

    // The metrics text is laid out with (not owned; null restores the estimate).
    void SetTextMetrics(const TextMetrics* metrics) { _metrics = metrics; }
    const TextMetrics& textMetrics() const;

    // What the backend draws.
    const CanvasLayerCommands& Commands(CanvasLayer layer) const { return _layers[Index(layer)]; }

private:
    static int Index(CanvasLayer layer) { return static_cast<int>(layer); }
    void UpdateScale();
    // False while the clip is empty or the group wholly transparent: nothing would show.
    bool Drawable() const;
    void Record(const Rect& rect, TextBlock block, const TextStyle& style);

    Vec2 _pixelSize = kReferenceSize;
    float _match = kExpand;
    float _scale = 1;
    CanvasLayer _layer = CanvasLayer::Screen;
    std::array<bool, kCanvasLayerCount> _layerVisible{true, true, true, true, true};
    std::array<CanvasLayerCommands, kCanvasLayerCount> _layers;
    std::vector<Rect> _clipStack;
    std::vector<float> _alphaStack;
    const TextMetrics* _metrics = nullptr;
};

}  // namespace engine
