#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Rect.h"

namespace engine {
class Canvas2D;
}  // namespace engine

namespace game {

// What the replay viewer's controls show.
struct ReplayControlsState {
    std::int64_t frame = 0;   // the frame being watched
    std::int64_t frames = 0;  // the whole run's
    std::vector<std::int64_t> levelStarts;
    bool paused = false;
    bool ended = false;
    float speed = 1;
    bool killCamAvailable = false;
    bool inKillCam = false;
};

// The controls a replay viewer draws over a watched run, on the canvas's
// overlay layer (they are not part of the game: the replayed run never sees
// them or their clicks): a timeline bar with the levels' starts marked, the
// time played and the whole, and a row of buttons. Laid out in canvas units
// along the bottom edge; the canvas is at least 1080 x 1920 units at every
// window shape, so the row always fits.
class ReplayControls {
public:
    enum class Control { None, Back, PlayPause, Forward, Slower, Faster, KillCam, Timeline };
    static constexpr float kSeekStepSeconds = 5;

    struct Layout {
        engine::Rect bar;    // the whole strip, behind the rest
        engine::Rect track;  // the timeline; a press anywhere on timelineArea seeks
        engine::Rect timelineArea;
        engine::Rect timeLabel;
        engine::Rect back, playPause, forward, slower, speedLabel, faster, killCam;
    };
    static Layout LayOut(engine::Vec2 canvasSize);
    // The buttons with their controls, in the row's order.
    static std::vector<std::pair<Control, engine::Rect>> Buttons(const Layout& layout);

    // What a press at point (canvas units) hits.
    static Control HitTest(const Layout& layout, engine::Vec2 point);
    // The frame of the run under x on the timeline (clamped to the run).
    static std::int64_t FrameAt(const Layout& layout, float x, std::int64_t frames);

    // dragFrame: where a drag on the timeline would seek to, drawn as the
    // position until it is let go.
    static void Draw(engine::Canvas2D& canvas, const Layout& layout, const ReplayControlsState& state,
                     std::optional<std::int64_t> dragFrame = std::nullopt);

    // "m:ss" of a frame count at 60 frames a second.
    static std::string TimeText(std::int64_t frames);
    // "0.25x", "1x", "4x".
    static std::string SpeedText(float speed);
};

}  // namespace game
