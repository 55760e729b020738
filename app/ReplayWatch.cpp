/*
 * Opens a window, lets a ReplayViewer play the replay in it, and turns mouse and keyboard events
 * into seek, pause, speed and kill-cam requests. WatchReplay runs the loop: Poll empties the event
 * queue, viewer.Frame moves the replay on, and the pacer waits out the rest of the frame. The
 * controls are drawn through the callback given to SetBeforeDrawing, from the viewer's state at
 * that moment. A closed window and a seek that fails both end in _quit, which makes Poll return
 * false and so stops the loop.
 */
#include "app/ReplayWatch.h"

#include <SDL.h>

#include <iostream>
#include <optional>

#include "app/FramePacer.h"
#include "app/GameApp.h"
#include "app/Platform.h"
#include "app/ReplayViewer.h"
#include "app/WindowDevice.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/replay/ReplayControls.h"

namespace app {

namespace {

using Control = game::ReplayControls::Control;

// The window's events, taken by the viewer's controls: none of them reaches
// the replayed run.
class ViewerInput {
public:
    ViewerInput(ReplayViewer& viewer, platform::SdlWindow& window) : _viewer(viewer), _window(window) {}

    // False once the window was closed.
    bool Poll() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    _quit = true;
                    break;
                case SDL_KEYDOWN:
                    Key(event.key.keysym.sym);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        Press(ToCanvas(event.button.x, event.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    // A drag only moves the target frame. The seek waits for the button's release,
                    // because seeking back plays the replay again from the start, too slow to do
                    // for each motion event.
                    if (_dragFrame)
                        _dragFrame = FrameAt(ToCanvas(event.motion.x, event.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT && _dragFrame) {
                        // Copied out first, since reset empties the optional. The drag is over
                        // before the seek begins, whether or not it succeeds.
                        const std::int64_t target = *_dragFrame;
                        _dragFrame.reset();
                        Seek(target);
                    }
                    break;
                default:
                    break;
            }
        }
        return !_quit;
    }

    void Draw(engine::World& world) {
        engine::Canvas2D& canvas = world.System<engine::RenderSystem>().canvas();
        game::ReplayControlsState state;
        state.frame = _viewer.frame();
        state.frames = _viewer.timeline().frames;
        state.levelStarts = _viewer.timeline().levelStarts;
        state.paused = _viewer.paused();
        state.ended = _viewer.ended();
        state.speed = _viewer.speed();
        state.killCamAvailable = _viewer.KillCamLevel() >= 0;
        state.inKillCam = _viewer.inKillCam();
        // The canvas is shared with the game's own drawing, so its layer is put back once the
        // controls are drawn.
        const engine::CanvasLayer layer = canvas.layer();
        canvas.SetLayer(engine::CanvasLayer::Overlay);
        game::ReplayControls::Draw(canvas, game::ReplayControls::LayOut(canvas.size()), state, _dragFrame);
        canvas.SetLayer(layer);
    }

private:
    engine::Canvas2D* Canvas() {
        // Null while the viewer has no session. ToCanvas and Layout each fall back to a fixed
        // value then.
        GameSession* session = _viewer.session();
        return session ? &session->world().System<engine::RenderSystem>().canvas() : nullptr;
    }

    // Window points to canvas units.
    engine::Vec2 ToCanvas(int x, int y) {
        engine::Canvas2D* canvas = Canvas();
        if (!canvas)
            return {0, 0};
        // Mouse events count in window points, the canvas in drawable pixels. On a dense display
        // with 800 points across 1600 pixels the ratio is 2, so x = 100 becomes pixel 200. A
        // window of zero size takes ratio 1 instead of dividing by zero.
        const engine::Vec2 points = _window.WindowSize();
        const engine::Vec2 pixels = _window.DrawableSize();
        const engine::Vec2 ratio{points.x > 0 ? pixels.x / points.x : 1,
                                 points.y > 0 ? pixels.y / points.y : 1};
        return canvas->PixelToCanvas({static_cast<float>(x) * ratio.x, static_cast<float>(y) * ratio.y});
    }

    game::ReplayControls::Layout Layout() {
        engine::Canvas2D* canvas = Canvas();
        // Laid out from the canvas size at each call, as Draw does, so hits match the buttons on
        // screen after a resize too.
        return game::ReplayControls::LayOut(canvas ? canvas->size() : engine::Canvas2D::kReferenceSize);
    }

    std::int64_t FrameAt(engine::Vec2 point) {
        // Only x counts, so a drag that slips above or below the timeline keeps going.
        return game::ReplayControls::FrameAt(Layout(), point.x, _viewer.timeline().frames);
    }

    void Press(engine::Vec2 point) {
        const Control control = game::ReplayControls::HitTest(Layout(), point);
        if (control == Control::Timeline) {
            // A plain click takes this path as well: the press sets the target and the release
            // seeks to it.
            _dragFrame = FrameAt(point);
            return;
        }
        Act(control);
    }

    void Key(SDL_Keycode key) {
        switch (key) {
            case SDLK_SPACE:
                Act(Control::PlayPause);
                break;
            case SDLK_LEFT:
                Act(Control::Back);
                break;
            case SDLK_RIGHT:
                Act(Control::Forward);
                break;
            case SDLK_PLUS:
            // SDL reports the key without Shift applied, so where + shares a key with = the event
            // arrives as SDLK_EQUALS.
            case SDLK_EQUALS:
            case SDLK_KP_PLUS:
                Act(Control::Faster);
                break;
            case SDLK_MINUS:
            case SDLK_KP_MINUS:
                Act(Control::Slower);
                break;
            case SDLK_k:
                Act(Control::KillCam);
                break;
            case SDLK_HOME:
                Seek(0);
                break;
            default:
                break;
        }
    }

    void Act(Control control) {
        // Seconds to replay frames at 60 a second: a step of 5 seconds would be 300 frames.
        constexpr auto kStep = static_cast<std::int64_t>(game::ReplayControls::kSeekStepSeconds * 60);
        switch (control) {
            case Control::PlayPause:
                // At the end, playing again starts from the beginning.
                if (_viewer.ended()) {
                    // The seek alone would leave a paused viewer paused, so the pause is lifted as
                    // well.
                    Seek(0);
                    _viewer.SetPaused(false);
                } else {
                    _viewer.SetPaused(!_viewer.paused());
                }
                break;
            case Control::Back:
                // The target goes to SeekTo as computed: with a step of 300, going back from frame
                // 100 asks for frame -200.
                Seek(_viewer.frame() - kStep);
                break;
            case Control::Forward:
                Seek(_viewer.frame() + kStep);
                break;
            case Control::Slower:
                _viewer.SetSpeedIndex(_viewer.speedIndex() - 1);
                break;
            case Control::Faster:
                _viewer.SetSpeedIndex(_viewer.speedIndex() + 1);
                break;
            case Control::KillCam:
                // A kill cam that does not start is no reason to leave by itself; the viewer
                // closes only when no session is left to show either.
                if (!_viewer.WatchKillCam() && !_viewer.session())
                    _quit = true;
                break;
            default:
                break;
        }
    }

    void Seek(std::int64_t frame) {
        if (!_viewer.SeekTo(frame))
            _quit = true;  // the run could not start again: the reason is on stderr
    }

    ReplayViewer& _viewer;
    platform::SdlWindow& _window;
    // Holds a value only between a left press on the timeline and the release; its presence is
    // what marks a drag.
    std::optional<std::int64_t> _dragFrame;
    bool _quit = false;
};

}  // namespace

int WatchReplay(const AppOptions& options) {
    std::string error;
    auto device = WindowDevice::Open(options, error);
    if (!device) {
        std::cerr << "knockabout: " << error
                  << "\nRun with --headless to play without a window (see --help).\n";
        return kExitBadInput;
    }
    // The callback keeps a reference to device, which is declared before the viewer and therefore
    // destroyed after it.
    ReplayViewer viewer(options, [&device](engine::World& world, std::string&) {
        return MakeViewerPlatform(world, *device);
    });
    ViewerInput input(viewer, *device->window);
    viewer.SetBeforeDrawing([&input](engine::World& world) { input.Draw(world); });
    // The run is played through once before it shows (a few seconds for a long one).
    device->window->SetTitle("Knockabout replay (reading it through...)");
    if (auto exitCode = viewer.Start())
        return *exitCode;
    device->window->SetTitle("Knockabout replay");
    FramePacer pacer;
    // The replay steps 1/60 s frames: watched at 1x, one a display frame.
    constexpr int kFramesPerSecond = 60;
    // Poll comes first, so a quit request ends the loop without playing another frame.
    while (input.Poll() && viewer.Frame())
        pacer.Wait(kFramesPerSecond);
    return viewer.Finish();
}

}  // namespace app
