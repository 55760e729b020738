#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

// Tuning of the on-screen joystick, in canvas units (the 1080 x 1920
// reference space the interface is laid out in).
struct FloatingJoystickSettings {
    float radius = 150;     // how far the knob may leave the ring's centre; full deflection there
    float deadZone = 0.1f;  // fraction of the radius under which the stick reads as centred
    float knobRadius = 70;  // drawing only
    // False: the ring stays at fixedCentre (a share of the screen's width and
    // height, from the top left) and a press anywhere on the play field steers
    // from there, as a thumb on a fixed pad does.
    bool floating = true;
    Vec2 fixedCentre{0.5f, 0.8f};
};

// The floating on-screen joystick: the ring appears where a press on the play
// field begins, the knob follows the finger but never leaves the ring, and the
// axes are the knob's offset as a fraction of the radius. The origin stays
// where the press began for the whole drag.
//
// Axes: x grows to the right, y grows upwards on the screen (the canvas' y
// grows downwards, so dragging up reads as a positive y). Inside the dead zone
// both axes are exactly 0; outside it the offset is used as it is, so a small
// deflection still steers slowly.
class FloatingJoystick {
public:
    explicit FloatingJoystick(FloatingJoystickSettings settings = {}) : _settings(settings) {}

    // A press began at point: the ring and the knob appear there.
    void Press(Vec2 point);
    // A press began at point with the ring held at centre: the knob goes towards the finger.
    void PressAround(Vec2 centre, Vec2 point);
    // The pressing finger moved to point; ignored while not pressed.
    void Drag(Vec2 point);
    // The finger lifted: the joystick hides and reads as centred.
    void Release();

    bool active() const { return _active; }
    // Centre of the ring, canvas units; meaningful while active.
    Vec2 origin() const { return _origin; }
    // Centre of the knob, canvas units: the finger clamped to the ring.
    Vec2 knob() const { return _origin + _knobOffset; }
    // Horizontal and vertical deflection, magnitude at most 1; zero while inactive.
    Vec2 axes() const;

    const FloatingJoystickSettings& settings() const { return _settings; }
    void SetSettings(const FloatingJoystickSettings& settings);

private:
    FloatingJoystickSettings _settings;
    bool _active = false;
    Vec2 _origin{0, 0};
    Vec2 _knobOffset{0, 0};
    Vec2 _finger{0, 0};
};

}  // namespace engine
