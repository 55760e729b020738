#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/FrameSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputBackend;
class World;

// Tuning of the input sources.
struct InputSettings {
    FloatingJoystickSettings joystick;
    float stickDeadZone = 0.2f;  // game controller sticks rest a little off centre
    // How screen pixels map to reference units, as Canvas2D::SetMatchWidthOrHeight
    // (-1: the whole reference fits); keep it equal to the canvas's.
    float referenceMatch = -1;
};

// True when a press at this point (canvas units) lands on the interface rather
// than on the play field.
using PointerOverUiQuery = std::function<bool(Vec2 referencePoint)>;

// The input of the current frame, as the game reads it. A backend feeds it
// between frames through the On... operations (see InputBackend); what went
// down or up stays visible for exactly one frame, until the next BeginFrame.
//
// Axes "Horizontal" and "Vertical" combine three sources: the floating
// on-screen joystick (a press on the play field), the arrow keys and WASD, and
// game controller left sticks. The source with the largest deflection wins
// and the result is clamped to the unit circle.
//
// The pointer is the primary one: the mouse's left button or the first finger
// down; further fingers are ignored until it lifts. Positions are reported in
// screen pixels (origin top-left, y down) and in reference units, the
// 1080 x 1920 space the interface is laid out in.
//
// Key names are lower case: "a" ... "z", "0" ... "9", "escape", "space",
// "return", "up", "down", "left", "right", ... (the phone's back button
// arrives as "escape").
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(World& world);

    // --- frame -------------------------------------------------------------
    // Forgets last frame's edges, then takes the backend's events.
    void Pump(InputBackend& backend);
    // Forgets last frame's edges (what went down or up).
    void BeginFrame();

    // --- events, from a backend --------------------------------------------
    // The drawable's size in pixels; positions are taken relative to it.
    void OnScreenSize(Vec2 pixels);
    void OnPointerDown(std::int64_t pointerId, Vec2 pixel);
    // A pointer moved; the mouse moves even while no button is held (hover).
    void OnPointerMove(std::int64_t pointerId, Vec2 pixel);
    void OnPointerUp(std::int64_t pointerId, Vec2 pixel);
    // Repeats of a held key are ignored.
    void OnKeyDown(std::string_view name);
    void OnKeyUp(std::string_view name);
    // A game controller's left stick: x right, y up, each in [-1, 1].
    void OnStick(int controllerId, Vec2 value);
    void OnControllerRemoved(int controllerId);
    // Losing focus or going to the background releases every held key and the
    // pointer. Changes of focus and pause, and quit, are passed on to the
    // world's components; a notice that changes nothing is dropped.
    void OnFocus(bool hasFocus);
    void OnPause(bool paused);
    void OnQuit();
    // Typed text and the mouse wheel are the interface's alone: they go
    // straight to the receivers (the interface connects itself).
    void OnText(std::string_view utf8);
    void OnWheel(Vec2 wheel);
    void SetTextReceiver(std::function<void(std::string_view)> receiver) {
        _textReceiver = std::move(receiver);
    }
    void SetWheelReceiver(std::function<void(Vec2 wheel)> receiver) { _wheelReceiver = std::move(receiver); }
    // The On... operation the event names, with its fields.
    void Deliver(const InputEvent& event);
    // Hears every event handed to an On... operation from outside, before it
    // acts (a screen size that does not change is not told), so that a
    // recording can play the platform's input again. Null: nobody listens.
    void SetObserver(std::function<void(const InputEvent&)> observer) { _observer = std::move(observer); }

    // --- queries -----------------------------------------------------------
    // "Horizontal" or "Vertical" in [-1, 1]; the pair lies in the unit circle.
    // Any other name reads 0 (and is logged once).
    float GetAxis(std::string_view axisName) const;
    // The winning source's value before the unit-circle clamp (arrow keys held
    // diagonally read 1 on both axes).
    float GetAxisRaw(std::string_view axisName) const;
    Vec2 axes() const;

    // The primary pointer went down / is held / went up in this frame.
    bool GetPointerDown() const { return _pointerDown; }
    bool GetPointer() const { return _pointerHeld; }
    bool GetPointerUp() const { return _pointerUp; }
    Vec2 pointerPosition() const { return _pointerPixel; }
    Vec2 pointerReferencePosition() const { return PixelToReference(_pointerPixel); }

    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    bool hasFocus() const { return _hasFocus; }
    bool paused() const { return _paused; }
    Vec2 screenSize() const { return _screenPixels; }

    // Pixels per reference unit for the current screen: width ratio ^ (1 - match)
    // times height ratio ^ match, the same rule as the interface canvas.
    float ReferenceScale() const;
    Vec2 PixelToReference(Vec2 pixel) const { return pixel / ReferenceScale(); }
    // Where a fixed joystick's ring stands, in reference units.
    Vec2 FixedJoystickCentre() const;

    // The interface tells whether a press starts over one of its elements;
    // such a press does not move the joystick. Default: never over the interface.
    void SetPointerOverUiQuery(PointerOverUiQuery query) { _overUi = std::move(query); }

    const FloatingJoystick& joystick() const { return _joystick; }
    const InputSettings& settings() const { return _settings; }
    void SetSettings(const InputSettings& settings);

private:
    enum class Axis { Horizontal, Vertical, Unknown };
    Axis ParseAxis(std::string_view axisName) const;
    Vec2 RawAxes() const;
    Vec2 KeyAxes() const;
    Vec2 StickAxes() const;
    void ReleaseAll();
    void Tell(InputEvent event);

    World& _world;
    InputSettings _settings;
    FloatingJoystick _joystick;
    Vec2 _screenPixels{1080, 1920};

    bool _pointerDown = false;
    bool _pointerHeld = false;
    bool _pointerUp = false;
    std::int64_t _primaryPointer = 0;
    Vec2 _pointerPixel{0, 0};

    std::set<std::string, std::less<>> _keysHeld;
    std::set<std::string, std::less<>> _keysDown;
    std::set<std::string, std::less<>> _keysUp;
    std::map<int, Vec2> _sticks;

    bool _hasFocus = true;
    bool _paused = false;
    PointerOverUiQuery _overUi;
    std::function<void(std::string_view)> _textReceiver;
    std::function<void(Vec2)> _wheelReceiver;
    std::function<void(const InputEvent&)> _observer;
    mutable std::set<std::string, std::less<>> _unknownAxesLogged;
};

}  // namespace engine
