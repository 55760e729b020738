/*
 * Renders the joystick overlay into the canvas and inspects the recorded image commands instead of
 * pixels. Pointer events go through InputSystem, whose joystick state the overlay turns into
 * rectangles on the Screen layer.
 */
#include "engine/input/JoystickOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

TEST(JoystickOverlay, DrawsTheRingWhereThePressBeganAndTheKnobUnderTheFinger) {
    World world;
    InputSystem& input = world.System<InputSystem>();
    InputSettings settings;
    settings.joystick = {.radius = 100, .deadZone = 0.1f, .knobRadius = 40};
    input.SetSettings(settings);
    RenderSystem& render = world.System<RenderSystem>();
    JoystickOverlay& overlay = world.System<JoystickOverlay>();
    // Taken once by reference, so later Render calls show up in it.
    const CanvasLayerCommands& screen = render.canvas().Commands(CanvasLayer::Screen);

    overlay.Render();
    EXPECT_TRUE(screen.images.empty());  // nothing held, nothing shown

    input.OnPointerDown(0, {500, 1000});
    input.OnPointerMove(0, {800, 1000});  // past the rim: the knob stops on it
    overlay.Render();
    // Index 0 is the ring and index 2 the knob, so the drawing order matters to the checks below.
    ASSERT_EQ(screen.images.size(), 3u);
    const Rect& ring = screen.images[0].rect;
    const Rect& knob = screen.images[2].rect;
    EXPECT_EQ(ring.center(), Vec2(500, 1000));
    EXPECT_GT(ring.width / 2, 100);
    EXPECT_EQ(knob.center(), Vec2(600, 1000));
    // The width is twice the knob radius of 40.
    EXPECT_EQ(knob.width, 80);
    EXPECT_EQ(render.canvas().layer(), CanvasLayer::Screen);

    overlay.visible = false;
    input.OnPointerMove(0, {700, 1000});
    overlay.Render();
    // Earlier commands are still in the list, so an unchanged 3 means the hidden overlay drew
    // nothing.
    EXPECT_EQ(screen.images.size(), 3u);
}

}  // namespace
}  // namespace engine
