#pragma once

#include <functional>
#include <map>

#include "engine/core/MathUtil.h"
#include "engine/input/InputBackend.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace platform {

// Input from SDL's event queue: the mouse's left button and touch fingers as
// the pointer, the keyboard by key name, game controllers' left sticks (their
// d-pads as the arrow keys, B as "escape"), and the window's focus,
// minimising (pause) and closing (quit).
//
// Mouse positions come in window points and touches as fractions of the
// window; both are turned into drawable pixels, so the pointer matches what
// is drawn on high-density screens. Mouse events that SDL makes up from
// touches (and the reverse) are dropped, so one finger is one pointer.
//
// Poll drains the whole queue. Events that are not input (window resizes,
// exposes, ...) go to the handler set with SetOtherEventHandler, for the
// renderer and the window.
class SdlInputBackend : public engine::InputBackend {
public:
    // window may be null (tests): positions are then taken as pixels as they come.
    explicit SdlInputBackend(SDL_Window* window);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    void Poll(engine::InputSystem& input) override;
    // Handles one event; Poll calls it for every event in the queue.
    void Handle(const SDL_Event& event, engine::InputSystem& input);
    void SetOtherEventHandler(std::function<void(const SDL_Event&)> handler) {
        _otherEvents = std::move(handler);
    }

private:
    engine::Vec2 DrawableSize() const;
    // Window points to drawable pixels.
    engine::Vec2 PointsToPixels(engine::Vec2 points) const;
    void OpenController(int deviceIndex);
    void CloseController(int instanceId, engine::InputSystem& input);

    SDL_Window* _window;
    bool _subsystemStarted = false;
    bool _screenSizeSent = false;
    std::map<int, _SDL_GameController*> _controllers;  // by joystick instance id
    std::map<int, engine::Vec2> _sticks;
    std::function<void(const SDL_Event&)> _otherEvents;
};

}  // namespace platform
