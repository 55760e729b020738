/*
 * Pushes hand-made SDL events into the queue and checks what the engine's input system makes of
 * them. A test queues events, calls input.Pump with the backend to take them in as one frame, then
 * reads pointer, keys, axes or world state. Down and up answers belong to the latest pump, so the
 * order of pushes and pumps is part of each scenario.
 */
#include "platform/sdl/SdlInputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace platform {
namespace {

// A real (offscreen) window of 540 x 960, and events pushed into SDL's queue
// as the system would.
class SdlInputBackendTest : public testing::Test {
protected:
    engine::World world;
    // Refers into world, so world has to be declared first.
    engine::InputSystem& input = world.System<engine::InputSystem>();
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlInputBackend> backend;

    void SetUp() override {
        // The final 0 leaves a driver already chosen in the environment alone.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlInputBackend>(window);
        // Creating the window queues events of its own; they are dropped so that the first pump
        // sees just what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::InputSettings settings;
        // The radius is the divisor behind the expected axis values: a drag of 50 reference units
        // gives 50 / 100 = 0.5. The dead zone of 0.1 lies below the deflections tested here.
        settings.joystick = {.radius = 100, .deadZone = 0.1f};
        input.SetSettings(settings);
    }

    // The backend was given the window, so it goes first, then the window, then the video
    // subsystem. GoogleTest also runs this after a failed SetUp, when window may still be null.
    void TearDown() override {
        backend.reset();
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so 1 alone is accepted. The assertion leaves this helper, not the calling
    // test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        Push(event);
    }

    // SDL gives finger positions as fractions of the window, not pixels: y = 0.25 in a window 960
    // high is pixel 240.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        Push(event);
    }

    void Stick(SDL_JoystickID controller, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = controller;
        event.caxis.axis = axis;
        event.caxis.value = value;
        Push(event);
    }
};

TEST_F(SdlInputBackendTest, TheMouseButtonIsThePointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);  // not the pointer
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480);
    input.Pump(*backend);
    EXPECT_EQ(input.screenSize(), engine::Vec2(540, 960));
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.pointerPosition(), engine::Vec2(270, 480));
    // The reference space is twice as fine as this window: pixel 270 is reference 540.
    EXPECT_NEAR(input.pointerReferencePosition().x, 540, 1e-3f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 295;  // 25 pixels = 50 reference units
    motion.motion.y = 480;
    Push(motion);
    input.Pump(*backend);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-4f);

    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 295, 480);
    input.Pump(*backend);
    EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(SdlInputBackendTest, AFingerIsThePointerAndItsMouseEchoIsDropped) {
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    input.Pump(*backend);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.pointerPosition(), engine::Vec2(270, 240));

    Finger(SDL_FINGERMOTION, 3, 0.5f, 0.2f);
    Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);  // a touch made up from the mouse
    input.Pump(*backend);
    // 0.2 * 960 = 192. Had the made-up touch been taken as the pointer, the position would be
    // about (54, 96) instead.
    EXPECT_EQ(input.pointerPosition(), engine::Vec2(270, 192));
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.96f, 1e-3f);  // 48 pixels up = 96 units

    Finger(SDL_FINGERUP, 3, 0.5f, 0.2f);
    input.Pump(*backend);
    EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(SdlInputBackendTest, KeysArriveByNameWithoutRepeats) {
    Key(SDL_KEYDOWN, SDLK_k);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    input.Pump(*backend);
    EXPECT_TRUE(input.GetKeyDown("k"));
    // The Back key of a phone answers to the name "escape", for its press here and its release
    // below.
    EXPECT_TRUE(input.GetKeyDown("escape"));

    // A repeat of a key still held must not count as a new press, so GetKeyDown turns false while
    // GetKey stays true.
    Key(SDL_KEYDOWN, SDLK_k, 1);
    Key(SDL_KEYUP, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    input.Pump(*backend);
    EXPECT_FALSE(input.GetKeyDown("k"));
    EXPECT_TRUE(input.GetKey("k"));
    EXPECT_TRUE(input.GetKeyUp("escape"));
    EXPECT_EQ(input.GetAxis("Horizontal"), -1);
}

TEST_F(SdlInputBackendTest, AControllerStickSteersWithItsYTurnedUp) {
    // About half of the positive range, hence 0.5. SDL's stick y grows downwards, so -32768 is
    // fully up and has to come out as +1.
    Stick(5, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    Stick(5, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Stick(5, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the other stick does not steer
    input.Pump(*backend);
    EXPECT_NEAR(input.GetAxisRaw("Horizontal"), 0.5f, 1e-3f);
    EXPECT_NEAR(input.GetAxisRaw("Vertical"), 1, 1e-3f);

    // No event centres the stick before the controller goes, so the backend has to clear the axes
    // itself or the player would keep moving.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 5;
    Push(removed);
    input.Pump(*backend);
    EXPECT_EQ(input.axes(), engine::Vec2(0, 0));
}

TEST_F(SdlInputBackendTest, WindowNoticesReachTheWorldAndOtherEventsTheHandler) {
    std::vector<Uint32> others;
    backend->SetOtherEventHandler([&](const SDL_Event& event) { others.push_back(event.type); });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    Push(user);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    input.Pump(*backend);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(world.application().quitRequested);
    // The focus and quit events were consumed on the way to the world; the handler gets just the
    // event the backend has no use for.
    EXPECT_EQ(others, std::vector<Uint32>{SDL_USEREVENT});
}

}  // namespace
}  // namespace platform
