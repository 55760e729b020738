/*
 * Drives InputSystem through the On... calls a platform layer would make and reads back keys,
 * pointer, axes, focus and pause. Down and up edges gather until BeginFrame clears them, while
 * held state lasts until a release, a focus loss or a pause. Keys, controller sticks and the
 * floating joystick all feed one pair of axes. The last test records the events one system hears
 * and delivers them to a second one, which must end in the same state.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;
// Pointer id used for the mouse here; the finger test uses 7 and 8.
constexpr std::int64_t kMouse = -1;

class InputSystemTest : public testing::Test {
protected:
    // Must stay declared before input: members are initialised in order, and input refers to a
    // system obtained from this world.
    World world;
    InputSystem& input = world.System<InputSystem>();

    void SetUp() override {
        InputSettings settings;
        // The radius of 100 turns a drag of 30 units into 0.3. The joystick and the controller
        // sticks have separate dead zones.
        settings.joystick = {.radius = 100, .deadZone = 0.1f};
        settings.stickDeadZone = 0.2f;
        input.SetSettings(settings);
    }
};

TEST_F(InputSystemTest, ArrowKeysAndWasdSteerWithinTheUnitCircle) {
    struct Case {
        std::vector<const char*> held;
        Vec2 axes;
        Vec2 raw;
    };
    // Two keys at a right angle give (1, 1), which GetAxis shortens to length 1, so each part is
    // the root of 0.5, about 0.707. GetAxisRaw keeps the 1s.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {{}, {0, 0}, {0, 0}},
        {{"right"}, {1, 0}, {1, 0}},
        {{"a"}, {-1, 0}, {-1, 0}},
        {{"w"}, {0, 1}, {0, 1}},
        {{"down"}, {0, -1}, {0, -1}},
        {{"up", "right"}, {diagonal, diagonal}, {1, 1}},
        {{"left", "d"}, {0, 0}, {0, 0}},                        // opposite keys cancel
        {{"up", "w", "left"}, {-diagonal, diagonal}, {-1, 1}},  // both keys of one direction count once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.held));
        input.BeginFrame();
        for (const char* key : c.held)
            input.OnKeyDown(key);
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.axes.x, kTolerance);
        EXPECT_NEAR(input.GetAxis("Vertical"), c.axes.y, kTolerance);
        EXPECT_NEAR(input.GetAxisRaw("Horizontal"), c.raw.x, kTolerance);
        EXPECT_NEAR(input.GetAxisRaw("Vertical"), c.raw.y, kTolerance);
        // All cases share one input system, so a key left down would steer the next case too.
        for (const char* key : c.held)
            input.OnKeyUp(key);
    }
}

TEST_F(InputSystemTest, TheLargestDeflectionWins) {
    input.OnPointerDown(kMouse, {500, 1000});
    input.OnPointerMove(kMouse, {500, 970});  // joystick 0.3 up
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.3f, kTolerance);

    // The sources compete as whole vectors, not axis by axis. The stick's length 0.5 beats the
    // joystick's 0.3, so the vertical axis drops to the stick's 0 although the joystick still
    // points up.
    input.OnStick(0, {-0.5f, 0});  // a stick pushed further takes over
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, kTolerance);
    EXPECT_NEAR(input.GetAxis("Vertical"), 0, kTolerance);

    input.OnKeyDown("right");  // a key is full deflection
    EXPECT_NEAR(input.GetAxis("Horizontal"), 1, kTolerance);
    input.OnKeyUp("right");

    // The stick is about 0.14 long, under its dead zone of 0.2, so it counts as zero. The joystick
    // was never released and needs no new move to take over.
    input.OnStick(0, {0.1f, 0.1f});  // resting stick: inside its dead zone, the joystick is back
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.3f, kTolerance);
    input.OnControllerRemoved(0);
    // The corner is about 1.27 long and is shortened to 1.
    input.OnStick(1, {0.9f, 0.9f});  // a worn stick reaching the corner is clamped
    EXPECT_NEAR(glm::length(input.axes()), 1, kTolerance);
}

TEST_F(InputSystemTest, PointerEdgesLastOneFrame) {
    input.BeginFrame();
    input.OnPointerDown(kMouse, {10, 20});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerUp());

    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());

    // A tap shorter than a frame still shows both edges.
    input.OnPointerUp(kMouse, {10, 20});
    // No BeginFrame comes between these calls, so the frame collects a release, a new press and
    // another release. Both edges must be reported together with a pointer that is not held.
    input.OnPointerDown(kMouse, {30, 40});
    input.OnPointerUp(kMouse, {30, 40});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), Vec2(30, 40));

    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(InputSystemTest, OnlyThePrimaryFingerCounts) {
    input.OnPointerDown(7, {500, 1000});
    // Neither the position nor the joystick may follow finger 8 while finger 7 is down; otherwise
    // the expected position would be (0, 0).
    input.OnPointerDown(8, {100, 100});  // second finger: ignored
    input.OnPointerMove(8, {0, 0});
    input.OnPointerMove(7, {550, 1000});
    EXPECT_EQ(input.pointerPosition(), Vec2(550, 1000));
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, kTolerance);

    input.BeginFrame();
    // Lifting the ignored finger must not end the drag of the first one, nor show an up edge.
    input.OnPointerUp(8, {0, 0});
    EXPECT_FALSE(input.GetPointerUp());
    input.OnPointerUp(7, {550, 1000});
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.axes(), Vec2(0, 0));
}

TEST_F(InputSystemTest, APressOverTheInterfaceLeavesTheJoystickAlone) {
    // The bottom 200 units are a button bar.
    input.SetPointerOverUiQuery([](Vec2 point) { return point.y > 1720; });
    input.OnPointerDown(kMouse, {540, 1800});
    input.OnPointerMove(kMouse, {640, 1800});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_FALSE(input.joystick().active());
    EXPECT_EQ(input.axes(), Vec2(0, 0));
    input.OnPointerUp(kMouse, {640, 1800});

    input.BeginFrame();
    input.OnPointerDown(kMouse, {540, 900});
    // The same 100 units to the right, begun outside the bar, give full deflection.
    input.OnPointerMove(kMouse, {640, 900});
    EXPECT_TRUE(input.joystick().active());
    EXPECT_NEAR(input.GetAxis("Horizontal"), 1, kTolerance);
}

TEST_F(InputSystemTest, TheJoystickWorksInReferenceUnitsWhateverTheWindowSize) {
    input.OnScreenSize({540, 960});  // half the reference size: 0.5 pixels per unit
    EXPECT_NEAR(input.ReferenceScale(), 0.5f, kTolerance);
    // Set only when the query gets the press in reference units: pixel (270, 480) divided by 0.5
    // is (540, 960). Interface code can then use one layout for each window size.
    bool askedAt = false;
    input.SetPointerOverUiQuery([&](Vec2 point) {
        askedAt = std::abs(point.x - 540) < kTolerance && std::abs(point.y - 960) < kTolerance;
        return false;
    });
    input.OnPointerDown(kMouse, {270, 480});
    EXPECT_TRUE(askedAt);
    EXPECT_NEAR(input.pointerReferencePosition().x, 540, kTolerance);
    input.OnPointerMove(kMouse, {295, 480});  // 25 pixels = 50 units = half the radius
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, kTolerance);
    EXPECT_NEAR(input.joystick().origin().y, 960, kTolerance);
}

TEST_F(InputSystemTest, KeysByNameWithEdges) {
    input.BeginFrame();
    // Key names are matched without regard to case, so "K" goes down and "k" is found. The static
    // Input call reads the same state as the system.
    input.OnKeyDown("K");
    EXPECT_TRUE(input.GetKeyDown("k"));
    EXPECT_TRUE(Input::GetKey("k"));

    input.BeginFrame();
    // The key is already held, so a repeated key-down makes no new edge.
    input.OnKeyDown("k");  // auto-repeat
    EXPECT_FALSE(input.GetKeyDown("k"));
    EXPECT_TRUE(input.GetKey("k"));

    input.BeginFrame();
    input.OnKeyUp("k");
    EXPECT_TRUE(input.GetKeyUp("k"));
    EXPECT_FALSE(input.GetKey("k"));
    EXPECT_FALSE(input.GetKeyDown("escape"));
}

TEST_F(InputSystemTest, LosingFocusOrGoingToTheBackgroundReleasesEverythingHeld) {
    struct Listener : Component {
        std::vector<bool> focus;
        std::vector<bool> pause;
        void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
        void OnApplicationPause(bool paused) override { pause.push_back(paused); }
    };
    // Records the notices a component gets, so the test can tell which calls on the input system
    // are passed on.
    auto* listener = world.CreateGameObject("listener")->AddComponent<Listener>();
    listener->pause.clear();  // the wake-up notice, if the world sends one
    input.OnKeyDown("right");
    input.OnPointerDown(kMouse, {500, 1000});
    input.OnPointerMove(kMouse, {500, 900});

    input.BeginFrame();
    // The platform may never send the key-up and pointer-up once focus is gone. The system makes
    // the releases itself, as normal up edges in this frame, so nothing stays stuck down.
    input.OnFocus(false);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(input.GetKeyUp("right"));
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.axes(), Vec2(0, 0));
    input.OnFocus(true);

    input.BeginFrame();
    input.OnKeyDown("k");
    // A pause releases held keys by itself, without a focus loss first.
    input.OnPause(true);
    EXPECT_TRUE(input.GetKeyUp("k"));
    input.OnPause(false);
    input.OnPause(false);  // a window restored from maximised: no second return
    input.OnFocus(true);

    // Only changes are passed on: OnFocus(true) was called twice and OnPause(false) twice, yet
    // each shows up once.
    EXPECT_EQ(listener->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(listener->pause, (std::vector<bool>{true, false}));
}

TEST_F(InputSystemTest, AnUnknownAxisReadsZero) {
    input.OnKeyDown("right");
    // Axis names, unlike key names, must match in case: "right" is held and "horizontal" still
    // reads 0.
    EXPECT_EQ(input.GetAxis("horizontal"), 0);
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0);
}

// What a recording keeps of a frame's input must play the frame again: the
// observer hears each outside event once (not the release a focus loss makes
// by itself, nor a screen size that did not change), and those events handed
// to another input system leave it where the first one is.
TEST_F(InputSystemTest, TheObservedEventsDeliveredAgainGiveTheSameInput) {
    // The observer gets a copy of the stream while the text and wheel receivers work as usual; the
    // checks below cover both.
    std::vector<InputEvent> heard;
    input.SetObserver([&heard](const InputEvent& event) { heard.push_back(event); });
    std::vector<std::string> typed;
    std::vector<Vec2> wheel;
    input.SetTextReceiver([&typed](std::string_view text) { typed.emplace_back(text); });
    input.SetWheelReceiver([&wheel](Vec2 turn) { wheel.push_back(turn); });

    input.OnScreenSize({540, 960});
    // Same size again, so eleven calls give ten events.
    input.OnScreenSize({540, 960});
    input.OnPointerDown(kMouse, {200, 700});
    input.OnPointerMove(kMouse, {260, 650});
    input.OnKeyDown("Up");
    input.OnFocus(false);  // releases the pointer and the key by itself
    input.OnFocus(true);
    input.OnStick(3, {0.5f, -0.75f});
    input.OnText("Ana");
    input.OnWheel({0, -1});
    // This press is taken only because the focus loss released the first one. It also leaves a
    // pointer held at the end, so the comparison below is not between two idle systems.
    input.OnPointerDown(kMouse, {100, 100});
    input.SetObserver(nullptr);

    using Kind = InputEvent::Kind;
    std::vector<Kind> kinds;
    for (const InputEvent& event : heard)
        kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Screen, Kind::PointerDown, Kind::PointerMove, Kind::KeyDown,
                                        Kind::Focus, Kind::Focus, Kind::Stick, Kind::Text, Kind::Wheel,
                                        Kind::PointerDown}));
    EXPECT_EQ(typed, std::vector<std::string>{"Ana"});
    EXPECT_EQ(wheel, std::vector<Vec2>{Vec2(0, -1)});

    World again;
    InputSystem& replayed = again.System<InputSystem>();
    // Settings are not part of the event stream. They must be copied before the first event, as
    // the joystick radius and the dead zones decide what the same positions mean.
    replayed.SetSettings(input.settings());
    std::vector<InputEvent> heardAgain;
    replayed.SetObserver([&heardAgain](const InputEvent& event) { heardAgain.push_back(event); });
    for (const InputEvent& event : heard)
        replayed.Deliver(event);
    // Deliver reports to the observer as the On... calls do, so a replay can itself be recorded.
    // It must add no events for the releases that the focus loss causes.
    EXPECT_EQ(heardAgain, heard);
    EXPECT_EQ(replayed.screenSize(), input.screenSize());
    EXPECT_EQ(replayed.GetPointer(), input.GetPointer());
    EXPECT_EQ(replayed.GetPointerDown(), input.GetPointerDown());
    EXPECT_EQ(replayed.pointerPosition(), input.pointerPosition());
    EXPECT_EQ(replayed.GetKey("up"), input.GetKey("up"));
    // The stick event is still in force in both systems, so the axes compared are not simply zero.
    EXPECT_EQ(replayed.axes(), input.axes());
    EXPECT_EQ(replayed.hasFocus(), input.hasFocus());
}

}  // namespace
}  // namespace engine
