/*
 * Lays out, hit-tests and draws the control bar of a replay. LayOut turns a canvas size into
 * rectangles, and HitTest, FrameAt and Draw all work from that same Layout, so what is drawn and
 * what is pressed agree as long as the caller passes the same one. Nothing is stored between
 * calls: the playback state and the frame under a drag come in as arguments, and acting on a
 * control is left to the caller.
 */
#include "game/replay/ReplayControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Canvas2D.h"
#include "engine/render/TextLayout.h"

namespace game {

namespace {

constexpr float kMargin = 30;
// Has to hold everything LayOut stacks in it: the time label ends 110 below the bar's top, and the
// buttons start at 290 - 30 - 110 = 150.
constexpr float kBarHeight = 290;
constexpr float kTrackHeight = 22;
constexpr float kButtonHeight = 110;
constexpr float kGap = 16;
constexpr float kFontSize = 40;
// The row: -5 s, pause, +5 s, slower, the speed, faster, kill cam.
constexpr float kWidths[] = {120, 180, 120, 90, 130, 90, 230};

const engine::Color kBarColor{0.05f, 0.06f, 0.10f, 0.94f};
const engine::Color kTrackColor{1, 1, 1, 0.25f};
const engine::Color kPlayedColor{1.0f, 0.78f, 0.18f, 1};
const engine::Color kLevelMarkColor{0.45f, 0.85f, 1.0f, 1};
const engine::Color kButtonColor{1, 1, 1, 0.16f};
const engine::Color kKillCamColor{0.92f, 0.25f, 0.30f, 0.9f};
const engine::Color kDimmed{1, 1, 1, 0.35f};

void Fill(engine::Canvas2D& canvas, const engine::Rect& rect, const engine::Color& color, float radius = 0) {
    engine::ImageStyle style;
    style.color = color;
    style.cornerRadius = radius;
    canvas.DrawImage(rect, style);
}

void Text(engine::Canvas2D& canvas, const engine::Rect& rect, const std::string& text,
          const engine::Color& color = engine::Color::White()) {
    engine::TextStyle style;
    style.fontSize = kFontSize;
    style.bold = true;
    style.color = color;
    style.richText = false;
    canvas.DrawText(rect, text, style);
}

// Being disabled only changes the look. HitTest knows nothing of it and still reports a dimmed
// button, so the caller has to check the state itself.
void Button(engine::Canvas2D& canvas, const engine::Rect& rect, const std::string& text, bool enabled,
            const engine::Color& color = kButtonColor) {
    Fill(canvas, rect, enabled ? color : kButtonColor, 24);
    Text(canvas, rect, text, enabled ? engine::Color::White() : kDimmed);
}

}  // namespace

// Rectangles are in canvas units with y growing downwards. On a 1080 by 1920 canvas the bar starts
// at y 1630, the track runs from x 50 to 1030, and the buttons start at y 1780.
ReplayControls::Layout ReplayControls::LayOut(engine::Vec2 canvasSize) {
    Layout layout;
    layout.bar = {0, canvasSize.y - kBarHeight, canvasSize.x, kBarHeight};
    const float trackY = layout.bar.y + 40;
    // Larger than the visible track by 20 at the sides and 30 above and below, so that a thumb can
    // catch the thin line.
    layout.timelineArea = {kMargin, trackY - 30, canvasSize.x - 2 * kMargin, kTrackHeight + 60};
    layout.timeLabel = {kMargin, trackY + kTrackHeight + 4, canvasSize.x - 2 * kMargin, 44};
    layout.track = {kMargin + 20, trackY, canvasSize.x - 2 * (kMargin + 20), kTrackHeight};
    // The widths add up to 960 and the six gaps to 96, so the row needs 1056 units; on a 1080
    // canvas it starts at x 12.
    float rowWidth = kGap * (std::size(kWidths) - 1);
    for (float width : kWidths)
        rowWidth += width;
    float x = (canvasSize.x - rowWidth) * 0.5f;
    const float y = layout.bar.yMax() - kMargin - kButtonHeight;
    // Must keep the order and length of kWidths, since both are read with the same index.
    engine::Rect* row[] = {&layout.back,       &layout.playPause, &layout.forward, &layout.slower,
                           &layout.speedLabel, &layout.faster,    &layout.killCam};
    for (std::size_t i = 0; i < std::size(row); ++i) {
        *row[i] = {x, y, kWidths[i], kButtonHeight};
        x += kWidths[i] + kGap;
    }
    return layout;
}

// The speed label is left out because it only shows a value; a press on it gives None.
std::vector<std::pair<ReplayControls::Control, engine::Rect>> ReplayControls::Buttons(const Layout& layout) {
    return {{Control::Back, layout.back},       {Control::PlayPause, layout.playPause},
            {Control::Forward, layout.forward}, {Control::Slower, layout.slower},
            {Control::Faster, layout.faster},   {Control::KillCam, layout.killCam}};
}

ReplayControls::Control ReplayControls::HitTest(const Layout& layout, engine::Vec2 point) {
    for (const auto& [control, rect] : Buttons(layout)) {
        if (rect.Contains(point))
            return control;
    }
    return layout.timelineArea.Contains(point) ? Control::Timeline : Control::None;
}

// Positions beyond the track count as its ends, so a drag may leave it. With the track from 50 to
// 1030 and 3600 frames, x 540 gives frame 1800. The last result is frames itself, not frames - 1.
std::int64_t ReplayControls::FrameAt(const Layout& layout, float x, std::int64_t frames) {
    // Guards the division, and also the clamp below, which needs its upper limit to be no less
    // than 0.
    if (layout.track.width <= 0 || frames <= 0)
        return 0;
    const double share = std::clamp((x - layout.track.x) / layout.track.width, 0.0f, 1.0f);
    return std::clamp<std::int64_t>(std::llround(share * static_cast<double>(frames)), 0, frames);
}

void ReplayControls::Draw(engine::Canvas2D& canvas, const Layout& layout, const ReplayControlsState& state,
                          std::optional<std::int64_t> dragFrame) {
    Fill(canvas, layout.bar, kBarColor);
    const engine::Rect& track = layout.track;
    Fill(canvas, track, kTrackColor, track.height * 0.5f);
    // During a drag the knob, the played part and the time follow the finger, while everything
    // else still shows the real playback state.
    const std::int64_t shown = dragFrame.value_or(state.frame);
    auto xOf = [&](std::int64_t frame) {
        const double share =
            state.frames > 0 ? static_cast<double>(frame) / static_cast<double>(state.frames) : 0;
        return track.x + track.width * static_cast<float>(std::clamp(share, 0.0, 1.0));
    };
    Fill(canvas, {track.x, track.y, xOf(shown) - track.x, track.height}, kPlayedColor, track.height * 0.5f);
    for (std::int64_t start : state.levelStarts)
        Fill(canvas, {xOf(start) - 4, track.y - 14, 8, track.height + 28}, kLevelMarkColor, 4);
    // Drawn after the level marks, so the knob stays visible on top of them.
    constexpr float kKnob = 44;
    Fill(canvas, {xOf(shown) - kKnob * 0.5f, track.center().y - kKnob * 0.5f, kKnob, kKnob},
         engine::Color::White(), kKnob * 0.5f);

    std::string time = TimeText(shown) + " / " + TimeText(state.frames);
    if (state.inKillCam)
        time += "   KILL CAM";
    else if (state.ended)
        time += "   THE END";
    Text(canvas, layout.timeLabel, time);

    Button(canvas, layout.back, "-5 s", true);
    Button(canvas, layout.playPause, state.paused || state.ended ? "PLAY" : "PAUSE", !state.ended);
    Button(canvas, layout.forward, "+5 s", !state.ended);
    Button(canvas, layout.slower, "-", true);
    Text(canvas, layout.speedLabel, SpeedText(state.speed));
    Button(canvas, layout.faster, "+", true);
    Button(canvas, layout.killCam, "KILL CAM", state.killCamAvailable, kKillCamColor);
}

// Counts 60 frames to the second and drops the rest: 4530 frames give 75 seconds, "1:15". Minutes
// do not roll over into hours, so an hour reads "60:00".
std::string ReplayControls::TimeText(std::int64_t frames) {
    const std::int64_t seconds = std::max<std::int64_t>(0, frames) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string ReplayControls::SpeedText(float speed) {
    char text[16];
    // Rounds to hundredths, and %g drops trailing zeros: 1 gives "1x", 0.25 gives "0.25x".
    std::snprintf(text, sizeof text, "%gx", std::round(speed * 100) / 100);
    return text;
}

}  // namespace game
