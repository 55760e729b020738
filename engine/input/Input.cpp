/*
 * Forwards static input calls to the InputSystem of whichever world is current at the moment of
 * the call. It keeps no state of its own, so answers change with the current world.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

InputSystem& Input::System() {
    // Looked up on every call rather than cached, since a kept reference would still point into
    // the old world after a switch. The first call in a world creates its system, even from a
    // plain getter.
    return World::Current().System<InputSystem>();
}

float Input::GetAxis(std::string_view axisName) {
    return System().GetAxis(axisName);
}
float Input::GetAxisRaw(std::string_view axisName) {
    return System().GetAxisRaw(axisName);
}
bool Input::GetPointerDown() {
    return System().GetPointerDown();
}
bool Input::GetPointer() {
    return System().GetPointer();
}
bool Input::GetPointerUp() {
    return System().GetPointerUp();
}
Vec2 Input::pointerPosition() {
    return System().pointerPosition();
}
Vec2 Input::pointerReferencePosition() {
    return System().pointerReferencePosition();
}
bool Input::GetKeyDown(std::string_view name) {
    return System().GetKeyDown(name);
}
bool Input::GetKey(std::string_view name) {
    return System().GetKey(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return System().GetKeyUp(name);
}
bool Input::hasFocus() {
    return System().hasFocus();
}
void Input::SetPointerOverUiQuery(PointerOverUiQuery query) {
    // Reaches the current world's system only; another world needs its own call.
    System().SetPointerOverUiQuery(std::move(query));
}
const FloatingJoystick& Input::joystick() {
    return System().joystick();
}

}  // namespace engine
