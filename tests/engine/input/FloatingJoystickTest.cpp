/*
 * Feeds presses, drags and releases to a FloatingJoystick and reads back its origin, axes and
 * knob. A press sets the origin, a drag moves the knob and the axes relative to it, and a release
 * centres the axes again. Positions are in screen space with y growing downwards, while the axes
 * have y growing upwards, so the vertical sign flips between the two.
 */
#include "engine/input/FloatingJoystick.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// The knob is an absolute position like press and finger; the axes are the offset from the press
// divided by the radius.
struct DragCase {
    const char* what;
    Vec2 press;
    Vec2 finger;
    Vec2 axes;
    Vec2 knob;
};

// GoogleTest finds this overload by argument type and prints the case's words on a failure instead
// of its raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.what;
}

class FloatingJoystickDrag : public testing::TestWithParam<DragCase> {};

// Radius 100 and dead zone 0.2 make the expected numbers easy to read.
TEST_P(FloatingJoystickDrag, AxesAndKnobFollowTheFingerWithinTheRing) {
    const DragCase& c = GetParam();
    FloatingJoystick joystick({.radius = 100, .deadZone = 0.2f});
    joystick.Press(c.press);
    joystick.Drag(c.finger);
    EXPECT_TRUE(joystick.active());
    EXPECT_NEAR(joystick.origin().x, c.press.x, kTolerance);
    EXPECT_NEAR(joystick.origin().y, c.press.y, kTolerance);
    EXPECT_NEAR(joystick.axes().x, c.axes.x, kTolerance);
    EXPECT_NEAR(joystick.axes().y, c.axes.y, kTolerance);
    EXPECT_NEAR(joystick.knob().x, c.knob.x, kTolerance);
    EXPECT_NEAR(joystick.knob().y, c.knob.y, kTolerance);
    EXPECT_LE(glm::length(joystick.axes()), 1.0f + kTolerance);
}

// Inside the dead zone only the axes are zero: (15, -10) is 18 long, under 20, yet the knob
// follows the finger. Past it the axes are not rescaled, so 21 units read 0.21. The last case is
// 500 long and is cut to 100, giving the knob (60, -80) and the axes (0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingJoystickDrag,
    testing::Values(
        DragCase{"no drag yet", {500, 900}, {500, 900}, {0, 0}, {500, 900}},
        DragCase{"inside the dead zone", {500, 900}, {515, 890}, {0, 0}, {515, 890}},
        DragCase{"just past the dead zone keeps its size", {500, 900}, {521, 900}, {0.21f, 0}, {521, 900}},
        DragCase{"half way to the right", {500, 900}, {550, 900}, {0.5f, 0}, {550, 900}},
        DragCase{"dragging up the screen is positive", {500, 900}, {500, 840}, {0, 0.6f}, {500, 840}},
        DragCase{"dragging down is negative", {500, 900}, {500, 1000}, {0, -1}, {500, 1000}},
        DragCase{"far left is clamped to the ring", {500, 900}, {100, 900}, {-1, 0}, {400, 900}},
        DragCase{"far diagonal keeps its direction", {0, 0}, {300, -400}, {0.6f, 0.8f}, {60, -80}}));

TEST(FloatingJoystick, OriginStaysWhereThePressBeganThroughTheDrag) {
    FloatingJoystick joystick({.radius = 100, .deadZone = 0.1f});
    joystick.Press({200, 300});
    // An origin that trailed the finger would now be at (800, 300), and the next drag would read
    // as full left instead of half up.
    joystick.Drag({900, 300});  // far past the rim
    joystick.Drag({200, 250});  // back inside, half way up
    EXPECT_EQ(joystick.origin(), Vec2(200, 300));
    EXPECT_NEAR(joystick.axes().x, 0, kTolerance);
    EXPECT_NEAR(joystick.axes().y, 0.5f, kTolerance);

    joystick.Release();
    joystick.Press({700, 1500});  // the next press brings the ring along
    EXPECT_EQ(joystick.origin(), Vec2(700, 1500));
    EXPECT_EQ(joystick.axes(), Vec2(0, 0));
}

TEST(FloatingJoystick, ReadsCentredWhenNotPressed) {
    FloatingJoystick joystick({.radius = 100, .deadZone = 0.1f});
    // Without a press there is no origin to measure from, so the drag must leave no deflection
    // behind.
    joystick.Drag({800, 800});  // a hover without a press
    EXPECT_FALSE(joystick.active());
    EXPECT_EQ(joystick.axes(), Vec2(0, 0));

    joystick.Press({0, 0});
    joystick.Drag({100, 0});
    joystick.Release();
    EXPECT_FALSE(joystick.active());
    EXPECT_EQ(joystick.axes(), Vec2(0, 0));
}

TEST(FloatingJoystick, ShrinkingTheRadiusMidDragReclampsTheKnob) {
    FloatingJoystick joystick({.radius = 200, .deadZone = 0.1f});
    joystick.Press({0, 0});
    joystick.Drag({150, 0});
    EXPECT_NEAR(joystick.axes().x, 0.75f, kTolerance);
    // No Drag follows the new settings. The same 150 units read 150 / 200 = 0.75 before and are
    // cut to the rim of 100 after, so the axis becomes 1.
    joystick.SetSettings({.radius = 100, .deadZone = 0.1f});
    EXPECT_NEAR(joystick.axes().x, 1, kTolerance);
    EXPECT_NEAR(joystick.knob().x, 100, kTolerance);
}

}  // namespace
}  // namespace engine
