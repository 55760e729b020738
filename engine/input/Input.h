#pragma once

#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Static view of the current world's input (see InputSystem), the way game
// code reads it: Input::GetAxis("Horizontal"), Input::GetKeyDown("k").
class Input {
public:
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    // The primary pointer (left mouse button or first finger) went down / is
    // held / went up in this frame.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    // Screen pixels, origin top-left.
    static Vec2 pointerPosition();
    // Interface reference units (1080 x 1920 space).
    static Vec2 pointerReferencePosition();
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool hasFocus();
    static void SetPointerOverUiQuery(PointerOverUiQuery query);
    static const FloatingJoystick& joystick();

    // The current world's input system (created on first use).
    static InputSystem& System();
};

}  // namespace engine
