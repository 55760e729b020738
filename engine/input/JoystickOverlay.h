#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/render/Color.h"

namespace engine {

class World;

// Draws the floating joystick of the world's input while it is held: a
// translucent ring where the press began and a knob under the finger, on
// the interface's screen layer beneath every panel (it records before the
// interface does). Needs the world's render system for its canvas; without
// one it draws nothing. The application creates it once with
// world.System<JoystickOverlay>().
class JoystickOverlay : public FrameSystem {
public:
    explicit JoystickOverlay(World& world) : _world(world) {}
    int Order() const override { return SystemOrder::Interface - 1; }
    void Render() override;

    // Off hides the joystick without changing how it steers.
    bool visible = true;
    Color ringColor{1, 1, 1, 0.28f};
    Color ringHollowColor{0, 0, 0, 0.12f};
    Color knobColor{1, 1, 1, 0.85f};

private:
    World& _world;
};

}  // namespace engine
