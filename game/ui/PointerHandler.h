#pragma once

namespace game {

// Whether the pointer is over the interface, for the screens that react to
// presses on the play field.
class PointerHandler {
public:
    // True when any interface element on the interface layer is under the
    // current pointer position; false over world objects only or with no world.
    static bool IsPointerOverUI();
};

}  // namespace game
