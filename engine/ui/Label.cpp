/*
 * Lays text out twice over for two purposes: Draw puts it on the canvas with the link tags
 * stripped, and FindLinkAt repeats the layout with the link tags turned into marker colors, then
 * looks for the run under the point. RewriteLinks serves both paths, and the ids it collects are
 * indexed by the same number that MarkerColor encodes. Both paths scale the style through
 * ScaledStyle, because a different font size would put the link spans beside the drawn words.
 */
#include "engine/ui/Label.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

struct LinkTag {
    std::size_t length = 0;  // bytes of the whole tag
    std::string id;
};

// Reads <link="id">, <link='id'> or <link=id> at text[at].
std::optional<LinkTag> ReadLinkOpen(std::string_view text, std::size_t at) {
    constexpr std::string_view kOpen = "<link=";
    if (text.substr(at, kOpen.size()) != kOpen)
        return std::nullopt;
    // A tag that is never closed by '>' is no link; RewriteLinks then copies its characters as
    // ordinary text.
    std::size_t close = text.find('>', at + kOpen.size());
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view id = text.substr(at + kOpen.size(), close - at - kOpen.size());
    // The size test keeps a lone quote from counting as both the opening and the closing one. For
    // <link="a"> the id is cut to a, and the returned length is 10.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
        id = id.substr(1, id.size() - 2);
    }
    return LinkTag{close - at + 1, std::string(id)};
}

constexpr std::string_view kLinkClose = "</link>";

// Link k is laid out in a color no author would pick, so its runs can be told apart.
Color MarkerColor(std::size_t linkIndex) {
    // Counting starts at 1 and wraps in one byte, so 256 links get distinct colors.
    return Color::FromBytes(1, 2, static_cast<std::uint8_t>(linkIndex + 1));
}

std::string MarkerTag(std::size_t linkIndex) {
    char tag[24];
    // Has to spell the same bytes as MarkerColor, since FindLinkAt compares the two: link 9 gives
    // <color=#01020A>.
    std::snprintf(tag, sizeof tag, "<color=#0102%02X>", static_cast<unsigned>(linkIndex + 1) & 0xFF);
    return tag;
}

// Removes the link tags, or (with ids) replaces them by marker colors and collects the ids.
std::string RewriteLinks(std::string_view text, std::vector<std::string>* ids) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            if (auto open = ReadLinkOpen(text, at)) {
                if (ids) {
                    // The marker is built before the id is stored, so its number equals the index
                    // the id is about to get.
                    out += MarkerTag(ids->size());
                    ids->push_back(open->id);
                }
                at += open->length;
                continue;
            }
            if (text.substr(at, kLinkClose.size()) == kLinkClose) {
                if (ids)
                    out += "</color>";
                at += kLinkClose.size();
                continue;
            }
        }
        // Other tags such as <b> pass through unchanged for TextLayout to read.
        out += text[at++];
    }
    return out;
}

bool SameRgb(const Color& a, const Color& b) {
    // The shift drops the lowest byte of the packed color, leaving three bytes to compare.
    return (a.ToRgba8() >> 8) == (b.ToRgba8() >> 8);
}

}  // namespace

const TextMetrics& Label::Metrics() const {
    // A world without a UiSystem can still measure text, by the shared estimate.
    if (UiSystem* system = world().FindSystem<UiSystem>())
        return system->textMetrics();
    return EstimatedTextMetrics::Shared();
}

TextStyle Label::style() const {
    TextStyle look;
    look.fontSize = fontSize;
    look.color = DrawColor();
    look.bold = bold;
    look.alignH = alignH;
    look.alignV = alignV;
    look.wrap = wrap;
    look.richText = richText;
    look.lineSpacing = lineSpacing;
    look.outlineWidth = outlineWidth;
    look.outlineColor = outlineColor;
    look.shadow = shadow;
    look.shadowOffset = shadowOffset;
    look.shadowColor = shadowColor;
    return look;
}

std::string Label::DisplayText() const {
    if (!richText || text.find("<link") == std::string::npos)
        return text;
    return RewriteLinks(text, nullptr);
}

Vec2 Label::GetPreferredSize(float maxWidth) const {
    TextStyle look = style();
    TextBlock block = TextLayout::Layout(DisplayText(), look, Rect{0, 0, maxWidth, 0}, Metrics());
    return block.size;
}

namespace {

// Scales the lengths only; lineSpacing is a factor on the line height and so already follows the
// font size.
TextStyle ScaledStyle(TextStyle look, float scale) {
    look.fontSize *= scale;
    look.outlineWidth *= scale;
    look.shadowOffset *= scale;
    return look;
}

float ElementScale(const Label& label) {
    // The absolute value keeps the font size from turning negative on an element mirrored in y.
    return std::abs(label.transform().lossyScale().y);
}

}  // namespace

std::optional<std::string> Label::FindLinkAt(Vec2 worldPoint) const {
    if (!richText || text.find("<link") == std::string::npos)
        return std::nullopt;
    RectTransform* area = rectTransform();
    UiSystem* system = world().FindSystem<UiSystem>();
    if (!area || !system)
        return std::nullopt;
    std::vector<std::string> ids;
    std::string marked = RewriteLinks(text, &ids);
    float canvasHeight = system->canvasSize().y;
    Rect world = area->WorldRect();
    // World y grows up and canvas y grows down. On a 1920 high canvas a rectangle from y 100 to
    // 150 gets its top at 1920 - 150 = 1770, and a world point at y 140 ends up 10 below that top.
    Rect onCanvas{world.x, canvasHeight - world.yMax(), world.width, world.height};
    Vec2 point{worldPoint.x - onCanvas.x, canvasHeight - worldPoint.y - onCanvas.y};
    TextStyle look = ScaledStyle(style(), ElementScale(*this));
    const TextMetrics& metrics = Metrics();
    TextBlock block = TextLayout::Layout(marked, look, onCanvas, metrics);
    for (const TextRun& run : block.runs) {
        // A run's origin is on its baseline, so the ascent is taken off to reach the top of the
        // line.
        float top = run.origin.y - metrics.Ascent(run.fontSize);
        float bottom = top + metrics.LineHeight(run.fontSize) * look.lineSpacing;
        if (point.x < run.origin.x || point.x > run.origin.x + run.width || point.y < top ||
            point.y > bottom) {
            continue;
        }
        // A run under the point whose color is no marker lies outside the links, and the search
        // goes on with the next run.
        for (std::size_t linkIndex = 0; linkIndex < ids.size(); ++linkIndex) {
            if (SameRgb(run.color, MarkerColor(linkIndex)))
                return ids[linkIndex];
        }
    }
    return std::nullopt;
}

void Label::Draw(UiPaint& paint) {
    if (text.empty())
        return;
    TextStyle look = ScaledStyle(style(), ElementScale(*this));
    const Rect area = CanvasRect(paint);
    paint.canvas.DrawText(area, _drawn.Layout(DisplayText(), look, area.size(), paint.canvas.textMetrics()),
                          look);
}

}  // namespace engine::ui
