/*
 * Turns platform events into the state that game code queries during a frame. An On... operation
 * tells the observer, then usually updates pointer flags, key sets, stick values or the joystick.
 * BeginFrame must run before a frame's events arrive, because it wipes the down and up edges while
 * held state carries over. Axis queries compute their answer on demand: RawAxes picks the longest
 * of three sources and axes() shortens it to the unit circle.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputBackend.h"
#include "engine/render/Canvas2D.h"

namespace engine {

namespace {

// Keys are stored and looked up in this form, so "Escape" and "escape" match. The unsigned char
// parameter keeps std::tolower defined for bytes above 127.
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// (1, 1) has length 1.41 and becomes about (0.71, 0.71); shorter vectors, zero included, pass
// unchanged, so nothing is divided by zero.
Vec2 ClampToUnitCircle(Vec2 value) {
    const float length = glm::length(value);
    return length > 1 ? value / length : value;
}

// The longest of the candidates; earlier ones win ties.
Vec2 Longest(std::initializer_list<Vec2> candidates) {
    Vec2 best{0, 0};
    float bestLength = 0;
    for (const Vec2& candidate : candidates) {
        const float length = glm::length(candidate);
        if (length > bestLength) {
            best = candidate;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace

// _joystick is built from _settings, so _settings must stay declared before it in the class.
InputSystem::InputSystem(World& world) : _world(world), _joystick(_settings.joystick) {}

void InputSystem::Pump(InputBackend& backend) {
    // Clearing must come first; after Poll it would wipe the edges just delivered.
    BeginFrame();
    backend.Poll(*this);
}

void InputSystem::BeginFrame() {
    _pointerDown = false;
    _pointerUp = false;
    _keysDown.clear();
    _keysUp.clear();
}

void InputSystem::OnScreenSize(Vec2 pixels) {
    // Checked before Tell, so repeats are not recorded. An empty size keeps the last positive one,
    // since PixelToReference divides by a scale computed from it.
    if (pixels.x <= 0 || pixels.y <= 0 || pixels == _screenPixels)
        return;
    Tell({.kind = InputEvent::Kind::Screen, .value = pixels});
    _screenPixels = pixels;
}

void InputSystem::OnPointerDown(std::int64_t pointerId, Vec2 pixel) {
    Tell({.kind = InputEvent::Kind::PointerDown, .id = pointerId, .value = pixel});
    if (_pointerHeld)
        return;  // a second finger while the first is down
    _primaryPointer = pointerId;
    _pointerHeld = true;
    _pointerDown = true;
    _pointerPixel = pixel;
    const Vec2 reference = PixelToReference(pixel);
    // The pointer flags are already set, so a press on the interface still shows in
    // GetPointerDown; only the joystick is left out.
    if (_overUi && _overUi(reference))
        return;
    if (_settings.joystick.floating)
        _joystick.Press(reference);
    else
        _joystick.PressAround(FixedJoystickCentre(), reference);
}

Vec2 InputSystem::FixedJoystickCentre() const {
    return PixelToReference(_screenPixels * _settings.joystick.fixedCentre);
}

void InputSystem::OnPointerMove(std::int64_t pointerId, Vec2 pixel) {
    Tell({.kind = InputEvent::Kind::PointerMove, .id = pointerId, .value = pixel});
    if (_pointerHeld && pointerId != _primaryPointer)
        return;
    _pointerPixel = pixel;
    if (_pointerHeld)
        _joystick.Drag(PixelToReference(pixel));
}

// Leaves _pointerDown alone, so a press and release within one frame make both GetPointerDown and
// GetPointerUp true while GetPointer is false.
void InputSystem::OnPointerUp(std::int64_t pointerId, Vec2 pixel) {
    Tell({.kind = InputEvent::Kind::PointerUp, .id = pointerId, .value = pixel});
    if (!_pointerHeld || pointerId != _primaryPointer)
        return;
    _pointerPixel = pixel;
    _pointerHeld = false;
    _pointerUp = true;
    _joystick.Release();
}

void InputSystem::OnKeyDown(std::string_view name) {
    Tell({.kind = InputEvent::Kind::KeyDown, .text = std::string(name)});
    std::string key = LowerCase(name);
    if (key.empty() || _keysHeld.contains(key))
        return;
    _keysDown.insert(key);
    _keysHeld.insert(std::move(key));
}

void InputSystem::OnKeyUp(std::string_view name) {
    Tell({.kind = InputEvent::Kind::KeyUp, .text = std::string(name)});
    std::string key = LowerCase(name);
    auto held = _keysHeld.find(key);
    // A key already let go by ReleaseAll gives no second up edge when its real release arrives.
    if (held == _keysHeld.end())
        return;
    _keysHeld.erase(held);
    _keysUp.insert(std::move(key));
}

void InputSystem::OnStick(int controllerId, Vec2 value) {
    Tell({.kind = InputEvent::Kind::Stick, .id = controllerId, .value = value});
    // Clamped per component, so a corner such as (1, 1) stays longer than 1 until axes() shortens
    // it.
    _sticks[controllerId] = glm::clamp(value, Vec2{-1, -1}, Vec2{1, 1});
}

void InputSystem::OnControllerRemoved(int controllerId) {
    Tell({.kind = InputEvent::Kind::ControllerRemoved, .id = controllerId});
    // Otherwise the last deflection of a removed controller would keep steering.
    _sticks.erase(controllerId);
}

void InputSystem::OnFocus(bool hasFocus) {
    Tell({.kind = InputEvent::Kind::Focus, .on = hasFocus});
    if (hasFocus == _hasFocus)
        return;
    // Keys and buttons released while another window has focus never reach us.
    if (!hasFocus)
        ReleaseAll();
    _hasFocus = hasFocus;
    // Notified last, so components that query input in response already see the keys and pointer
    // released.
    _world.NotifyFocus(hasFocus);
}

void InputSystem::OnPause(bool paused) {
    Tell({.kind = InputEvent::Kind::Pause, .on = paused});
    // A window restored from maximised reads like a return from the background.
    if (paused == _paused)
        return;
    _paused = paused;
    if (paused)
        ReleaseAll();
    _world.NotifyPause(paused);
}

void InputSystem::OnQuit() {
    Tell({.kind = InputEvent::Kind::Quit});
    _world.RequestQuit();
}

void InputSystem::OnText(std::string_view utf8) {
    Tell({.kind = InputEvent::Kind::Text, .text = std::string(utf8)});
    if (_textReceiver)
        _textReceiver(utf8);
}

void InputSystem::OnWheel(Vec2 wheel) {
    Tell({.kind = InputEvent::Kind::Wheel, .value = wheel});
    if (_wheelReceiver)
        _wheelReceiver(wheel);
}

// Goes through the same operations a backend calls, so filtering, edges and world notices happen
// again, and an observer that is set hears the event too.
void InputSystem::Deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const auto controller = static_cast<int>(event.id);
    switch (event.kind) {
        case Kind::Screen:
            return OnScreenSize(event.value);
        case Kind::PointerDown:
            return OnPointerDown(event.id, event.value);
        case Kind::PointerMove:
            return OnPointerMove(event.id, event.value);
        case Kind::PointerUp:
            return OnPointerUp(event.id, event.value);
        case Kind::KeyDown:
            return OnKeyDown(event.text);
        case Kind::KeyUp:
            return OnKeyUp(event.text);
        case Kind::Stick:
            return OnStick(controller, event.value);
        case Kind::ControllerRemoved:
            return OnControllerRemoved(controller);
        case Kind::Focus:
            return OnFocus(event.on);
        case Kind::Pause:
            return OnPause(event.on);
        case Kind::Quit:
            return OnQuit();
        case Kind::Text:
            return OnText(event.text);
        case Kind::Wheel:
            return OnWheel(event.value);
    }
}

void InputSystem::Tell(InputEvent event) {
    if (_observer)
        _observer(event);
}

// Ends held input as if it were let go now, so the frame sees up edges. Stick values are not
// touched.
void InputSystem::ReleaseAll() {
    // The release follows from the focus or pause event already told: a
    // recording played again makes it by itself.
    auto observer = std::exchange(_observer, nullptr);
    if (_pointerHeld)
        OnPointerUp(_primaryPointer, _pointerPixel);
    _observer = std::move(observer);
    for (const std::string& key : _keysHeld)
        _keysUp.insert(key);
    _keysHeld.clear();
}

InputSystem::Axis InputSystem::ParseAxis(std::string_view axisName) const {
    if (axisName == "Horizontal")
        return Axis::Horizontal;
    if (axisName == "Vertical")
        return Axis::Vertical;
    // The mutable set lets this const query warn once per name instead of at each call. Matching
    // is case-sensitive: "horizontal" is unknown.
    if (!_unknownAxesLogged.contains(axisName)) {
        _unknownAxesLogged.insert(std::string(axisName));
        Log::Warning("Input: unknown axis \"" + std::string(axisName) + "\" reads 0");
    }
    return Axis::Unknown;
}

// Opposite keys cancel: left with right gives 0. Up with d gives (1, 1).
Vec2 InputSystem::KeyAxes() const {
    auto held = [this](std::string_view first, std::string_view second) {
        return _keysHeld.contains(first) || _keysHeld.contains(second) ? 1.0f : 0.0f;
    };
    return {held("right", "d") - held("left", "a"), held("up", "w") - held("down", "s")};
}

Vec2 InputSystem::StickAxes() const {
    Vec2 best{0, 0};
    for (const auto& [controller, value] : _sticks) {
        // The dead zone tests length and does not rescale: at 0.2, a deflection of 0.1 is dropped
        // and 0.25 reads 0.25. On a tie the lowest controller id wins, because the map is ordered.
        if (glm::length(value) >= _settings.stickDeadZone)
            best = Longest({best, value});
    }
    return best;
}

// Sources are not added. Keys held diagonally, length 1.41, beat a stick at (1, 0); on equal
// lengths the joystick comes before sticks, and sticks before keys.
Vec2 InputSystem::RawAxes() const {
    return Longest({_joystick.axes(), StickAxes(), KeyAxes()});
}

Vec2 InputSystem::axes() const {
    return ClampToUnitCircle(RawAxes());
}

float InputSystem::GetAxis(std::string_view axisName) const {
    switch (ParseAxis(axisName)) {
        case Axis::Horizontal:
            // The pair is clamped before one component is taken, so diagonal keys read about 0.71
            // here and 1 in GetAxisRaw.
            return axes().x;
        case Axis::Vertical:
            return axes().y;
        case Axis::Unknown:
            break;
    }
    return 0;
}

float InputSystem::GetAxisRaw(std::string_view axisName) const {
    switch (ParseAxis(axisName)) {
        case Axis::Horizontal:
            return RawAxes().x;
        case Axis::Vertical:
            return RawAxes().y;
        case Axis::Unknown:
            break;
    }
    return 0;
}

bool InputSystem::GetKeyDown(std::string_view name) const {
    return _keysDown.contains(LowerCase(name));
}
bool InputSystem::GetKey(std::string_view name) const {
    return _keysHeld.contains(LowerCase(name));
}
bool InputSystem::GetKeyUp(std::string_view name) const {
    return _keysUp.contains(LowerCase(name));
}

float InputSystem::ReferenceScale() const {
    return Canvas2D::ReferenceScale(_screenPixels, _settings.referenceMatch);
}

void InputSystem::SetSettings(const InputSettings& settings) {
    _settings = settings;
    // The joystick is handed its part separately; this class reads floating and fixedCentre from
    // _settings itself.
    _joystick.SetSettings(settings.joystick);
}

}  // namespace engine
