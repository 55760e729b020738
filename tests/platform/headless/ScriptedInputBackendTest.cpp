/*
 * Feeds scripted input through the real input system and checks what the game would read from it.
 * A script comes from text, through the fixture's Parse, or from calls such as Drag. Each Pump
 * plays one frame of it, so a test pumps and then looks at pointer, axes, keys, focus or the quit
 * request. The parser is also tested alone, with exact error messages for bad lines.
 */
#include "platform/headless/ScriptedInputBackend.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace platform {
namespace {

class ScriptedInputTest : public testing::Test {
protected:
    engine::World world;
    // Refers into world, so world has to be declared first.
    engine::InputSystem& input = world.System<engine::InputSystem>();

    void SetUp() override {
        engine::InputSettings settings;
        // A drag of 100 pixels is full deflection, so pixel offsets in the scripts read as
        // hundredths of an axis.
        settings.joystick = {.radius = 100, .deadZone = 0.1f};
        input.SetSettings(settings);
    }

    ScriptedInputBackend Parse(std::string_view text) {
        std::string error;
        std::optional<ScriptedInputBackend> script = ScriptedInputBackend::Parse(text, error);
        EXPECT_TRUE(script.has_value()) << error;
        // A script that fails to parse is reported without ending the test, which goes on with an
        // empty script.
        return script ? std::move(*script) : ScriptedInputBackend{};
    }
};

TEST_F(ScriptedInputTest, EventsArriveOnTheirFrame) {
    ScriptedInputBackend script = Parse(
        "# steer right for a while\n"
        "1 press 500 1000\n"
        "2 move 550 1000   # half way\n"
        "\n"
        "4 release\n"
        "5 key k\n");
    struct Frame {
        bool down;
        bool held;
        bool up;
        float horizontal;
        bool k;
    };
    // Down and up last one frame, while held covers the frames from press until release. Moving
    // from x 500 to 550 is 50 of 100 pixels, hence 0.5: the dead zone does not rescale the value.
    // Frame 3 has no event and keeps the stick where it was.
    const Frame expected[] = {
        {false, false, false, 0, false},    // 0
        {true, true, false, 0, false},      // 1
        {false, true, false, 0.5f, false},  // 2
        {false, true, false, 0.5f, false},  // 3
        {false, false, true, 0, false},     // 4
        {false, false, false, 0, true},     // 5
        {false, false, false, 0, false},    // 6
    };
    for (const Frame& frame : expected) {
        SCOPED_TRACE(testing::Message() << "frame " << script.frame());
        input.Pump(script);
        EXPECT_EQ(input.GetPointerDown(), frame.down);
        EXPECT_EQ(input.GetPointer(), frame.held);
        EXPECT_EQ(input.GetPointerUp(), frame.up);
        EXPECT_NEAR(input.GetAxis("Horizontal"), frame.horizontal, 1e-5f);
        EXPECT_EQ(input.GetKeyDown("k"), frame.k);
    }
    EXPECT_TRUE(script.finished());
    // The release gave no coordinates, so the pointer stays where the last move put it.
    EXPECT_EQ(input.pointerPosition(), engine::Vec2(550, 1000));
}

TEST_F(ScriptedInputTest, ADragMovesEvenlyAndLetsGo) {
    ScriptedInputBackend script;
    script.Drag(0, {500, 1000}, {500, 900}, 4);
    // The press lands on frame 0, then 100 pixels over 4 frames make 25 a frame, or 0.25 of the
    // radius. Decreasing y counts as up. The sixth pump is the release, which puts the axis back
    // to 0.
    const float vertical[] = {0, 0.25f, 0.5f, 0.75f, 1, 0};
    for (float expected : vertical) {
        input.Pump(script);
        EXPECT_NEAR(input.GetAxis("Vertical"), expected, 1e-5f);
    }
    EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(ScriptedInputTest, ScreenAxesFocusAndQuitReachTheirTargets) {
    ScriptedInputBackend script = Parse("0 screen 540 960\n0 axes -0.5 0\n1 focus 0\n2 quit\n");
    // Plays both events of frame 0, the screen size and the axes; the next two pumps play focus
    // and quit, one each.
    input.Pump(script);
    EXPECT_EQ(input.screenSize(), engine::Vec2(540, 960));
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-5f);
    input.Pump(script);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_FALSE(world.application().quitRequested);
    input.Pump(script);
    EXPECT_TRUE(world.application().quitRequested);
}

TEST(ScriptedInputParse, ABadLineIsNamedAndNothingIsKept) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first case has a good line before the bad one and still yields no script. The others
    // cover missing, surplus, fractional, non-finite and out-of-range arguments.
    const Case cases[] = {
        {"0 press 1 2\nx press 1 2", "line 2: \"x\" is not a frame number (0 or more)"},
        {"-3 quit", "line 1: \"-3\" is not a frame number (0 or more)"},
        {"4", "line 1: a command is missing after the frame number"},
        {"1 prss 3 4", "line 1: unknown command \"prss\""},
        {"1 press 3", "line 1: \"press\" takes x and y in pixels"},
        {"1 press 3 nan", "line 1: \"press\" takes x and y in pixels"},
        {"1 release 3", "line 1: \"release\" takes nothing, or x and y in pixels"},
        {"1 drag 0 0 1 1 2.5",
         "line 1: \"drag\" takes x1 y1 x2 y2 in pixels and a whole number of frames (1 or more)"},
        {"1 axes 2 0", "line 1: \"axes\" takes a horizontal and a vertical value in -1...1"},
        {"1 focus yes", "line 1: \"focus\" takes 0 or 1"},
        {"1 key", "line 1: \"key\" takes one key name"},
        {"1 screen 0 100", "line 1: \"screen\" takes a width and a height in pixels"},
        {"1 quit now", "line 1: \"quit\" takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ScriptedInputBackend::Parse(c.text, error).has_value());
        EXPECT_EQ(error, c.error);
    }
    // Starts with old text to show that a successful parse clears it; empty input counts as a
    // valid script.
    std::string error = "stale";
    EXPECT_TRUE(ScriptedInputBackend::Parse("", error).has_value());
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace platform
