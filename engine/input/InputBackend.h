#pragma once

namespace engine {

class InputSystem;

// A source of platform events: a window with mouse, touch, keyboard and game
// controllers, or a script. The frame loop asks it once per frame, before the
// world's frame, to hand over what happened since the last time.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Delivers every event since the previous call to input's On... operations,
    // in the order they happened. Must not block.
    virtual void Poll(InputSystem& input) = 0;
};

}  // namespace engine
