/*
 * Turns SDL events into calls on the engine's input system: pointer, keys, stick, focus, pause and
 * quit. Poll sends the drawable size once and then drains the queue through Handle, which consumes
 * an event by returning, or breaks out of the switch to pass it on to the other handler.
 * Controllers are opened and closed as their device events arrive, and both maps are keyed by
 * joystick instance id.
 */
#include "platform/sdl/SdlInputBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace platform {

namespace {

// Fingers keep SDL's ids (never negative); the mouse gets one no finger has.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

// Maps SDL's axis range of -32768 to 32767 onto -1 to 1. Dividing by 32767 makes the positive end
// exactly 1; the negative end would come out slightly below -1 and is cut off there.
float StickValue(Sint16 raw) {
    return std::max(static_cast<float>(raw) / 32767.0f, -1.0f);
}

// The key a controller button stands for, or null.
const char* ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "right";
        case SDL_CONTROLLER_BUTTON_B:
            return "escape";
        // Handle drops the buttons that have no key; they don't reach the other handler either.
        default:
            return nullptr;
    }
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK)
        return "escape";  // the phone's back button
    return SDL_GetKeyName(key);
}

}  // namespace

// The window is borrowed: it is not destroyed here and must stay valid while events are handled.
// If the subsystems fail to start, the flag stays false and the destructor doesn't quit them.
SdlInputBackend::SdlInputBackend(SDL_Window* window) : _window(window) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning(std::string("Input: no controller support (") + SDL_GetError() + ")");
        return;
    }
    _subsystemStarted = true;
}

SdlInputBackend::~SdlInputBackend() {
    // Controllers are closed while their subsystem is still up.
    for (auto& [id, controller] : _controllers)
        SDL_GameControllerClose(controller);
    if (_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

engine::Vec2 SdlInputBackend::DrawableSize() const {
    int width = 0;
    int height = 0;
    if (_window)
        SDL_GetWindowSizeInPixels(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Scales each axis by drawable size over window size: in an 800 x 600 window with a 1600 x 1200
// drawable, (100, 50) becomes (200, 100). Without a window, or when either side of it is zero, the
// points come back unchanged, which also avoids dividing by zero.
engine::Vec2 SdlInputBackend::PointsToPixels(engine::Vec2 points) const {
    if (!_window)
        return points;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const engine::Vec2 pixels = DrawableSize();
    if (width <= 0 || height <= 0)
        return points;
    return points * engine::Vec2(pixels.x / static_cast<float>(width), pixels.y / static_cast<float>(height));
}

void SdlInputBackend::Poll(engine::InputSystem& input) {
    // Size events tell of changes, so the starting size is sent here, ahead of the first events,
    // for positions to be read against.
    if (!_screenSizeSent && _window) {
        input.OnScreenSize(DrawableSize());
        _screenSizeSent = true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, input);
}

void SdlInputBackend::Handle(const SDL_Event& event, engine::InputSystem& input) {
    switch (event.type) {
        case SDL_QUIT:
            input.OnQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            input.OnPause(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            input.OnPause(false);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.OnFocus(true);
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.OnFocus(false);
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                    input.OnPause(true);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                    input.OnPause(false);
                    return;
                // Handled here and still passed on: the break lets the other handler see the
                // resize too. The size is asked for again in pixels because the event carries it
                // in window points.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    input.OnScreenSize(DrawableSize());
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch's made-up mouse event would count one finger twice, once under its own id
            // and once as kMousePointer.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const engine::Vec2 pixel =
                PointsToPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.OnPointerDown(kMousePointer, pixel);
            } else {
                input.OnPointerUp(kMousePointer, pixel);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            input.OnPointerMove(kMousePointer, PointsToPixels({static_cast<float>(event.motion.x),
                                                               static_cast<float>(event.motion.y)}));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            // Touches come as fractions: (0.5, 0.25) on a 1600 x 1200 drawable is pixel (800,
            // 300). Without a window, a size of 1 leaves the numbers as they are.
            const engine::Vec2 size = _window ? DrawableSize() : engine::Vec2(1, 1);
            const engine::Vec2 pixel{event.tfinger.x * size.x, event.tfinger.y * size.y};
            const std::int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN)
                input.OnPointerDown(finger, pixel);
            if (event.type == SDL_FINGERUP)
                input.OnPointerUp(finger, pixel);
            if (event.type == SDL_FINGERMOTION)
                input.OnPointerMove(finger, pixel);
            return;
        }
        case SDL_KEYDOWN:
            // A held key keeps sending down events; the repeats are dropped, so one press gives
            // one OnKeyDown.
            if (!event.key.repeat)
                input.OnKeyDown(KeyName(event.key.keysym.sym));
            return;
        case SDL_KEYUP:
            input.OnKeyUp(KeyName(event.key.keysym.sym));
            return;
        // Here "which" is a device index, while in the removal event below it is an instance id;
        // the two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which, input);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            // Each axis arrives in an event of its own, so the other axis's last value is kept
            // here and both are sent together. The right stick and the triggers are ignored.
            engine::Vec2& stick = _sticks[event.caxis.which];
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick.x = StickValue(event.caxis.value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick.y = -StickValue(event.caxis.value);  // SDL's y points down
            else
                return;
            input.OnStick(event.caxis.which, stick);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* key = ButtonKey(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    input.OnKeyDown(key);
                } else {
                    input.OnKeyUp(key);
                }
            }
            return;
        default:
            break;
    }
    // Calling an empty std::function throws, so the check lets the handler be left unset.
    if (_otherEvents)
        _otherEvents(event);
}

// Keeps exactly one SDL reference for each instance id in the map, to be given back by
// CloseController or the destructor.
void SdlInputBackend::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        engine::Log::Warning(std::string("Input: cannot open a game controller (") + SDL_GetError() + ")");
        return;
    }
    // Device indexes shift as controllers come and go. The instance id stays the same while a
    // controller is connected, and later axis and removal events carry it.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (_controllers.contains(id)) {
        SDL_GameControllerClose(controller);  // already ours: drop the extra reference
        return;
    }
    _controllers[id] = controller;
}

// Also works for an id that was never opened: there is nothing to close, the erase does nothing,
// and the input system is still told.
void SdlInputBackend::CloseController(int instanceId, engine::InputSystem& input) {
    if (auto found = _controllers.find(instanceId); found != _controllers.end()) {
        SDL_GameControllerClose(found->second);
        _controllers.erase(found);
    }
    _sticks.erase(instanceId);
    input.OnControllerRemoved(instanceId);
}

}  // namespace platform
