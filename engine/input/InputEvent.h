#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

// One thing the platform told the input system, as a value: what a recording
// keeps of a frame's input and hands back to InputSystem::Deliver to play it
// again. Each kind uses the fields its On... operation takes.
struct InputEvent {
    enum class Kind {
        Screen,             // value: the drawable's size in pixels
        PointerDown,        // id, value: the pixel
        PointerMove,        // id, value
        PointerUp,          // id, value
        KeyDown,            // text: the key's name
        KeyUp,              // text
        Stick,              // id: the controller, value
        ControllerRemoved,  // id
        Focus,              // on: has the focus
        Pause,              // on: in the background
        Quit,
        Text,   // text: typed UTF-8
        Wheel,  // value: the wheel's turn, y > 0 up
    };
    Kind kind = Kind::Quit;
    std::int64_t id = 0;
    Vec2 value{0, 0};
    std::string text;
    bool on = false;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
