#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/input/InputBackend.h"

namespace platform {

// Input from a script instead of a window: events are booked for a frame
// (counted in Polls, the first Poll being frame 0) and handed over when that
// frame's Poll comes. Positions are screen pixels; the headless screen is the
// 1080 x 1920 reference size unless a script says otherwise.
//
// Text scripts hold one command per line, "<frame> <command> <arguments>",
// with '#' starting a comment:
//   0 screen 540 960            the screen's size in pixels
//   10 press 540 1500           the finger goes down
//   12 move 540 1300
//   40 release                  lifts where it is (or "release x y")
//   50 tap 540 900              down now, up the next frame
//   60 drag 540 1500 540 1200 30  press, move evenly over 30 frames, release
//   70 key k                    down now, up the next frame
//   71 key_down escape / key_up escape
//   80 axes 0.5 -1              a controller stick held there (0 0 lets go)
//   90 focus 0                  the window loses (0) or gains (1) focus
//   95 pause 1                  the app goes to the background (1) or returns (0)
//   96 text Ana                 the platform's typed text (one word)
//   97 wheel 0 -1               the mouse wheel turns (y > 0 up)
//   99 quit
class ScriptedInputBackend : public engine::InputBackend {
public:
    using Event = std::function<void(engine::InputSystem&)>;

    // Books an arbitrary event for frame.
    void At(int frame, Event event);

    void Screen(int frame, engine::Vec2 pixels);
    void Press(int frame, engine::Vec2 pixel);
    void Move(int frame, engine::Vec2 pixel);
    // Lifts at the finger's last position.
    void Release(int frame);
    void Release(int frame, engine::Vec2 pixel);
    void Tap(int frame, engine::Vec2 pixel);
    void Drag(int frame, engine::Vec2 from, engine::Vec2 to, int frames);
    void KeyDown(int frame, std::string name);
    void KeyUp(int frame, std::string name);
    void Key(int frame, std::string name);
    void Axes(int frame, engine::Vec2 value);
    void Focus(int frame, bool hasFocus);
    void Pause(int frame, bool paused);
    void Text(int frame, std::string utf8);
    void Wheel(int frame, engine::Vec2 turn);
    void Quit(int frame);

    // Hands over this frame's events, then moves on to the next frame.
    void Poll(engine::InputSystem& input) override;
    // The frame the next Poll delivers.
    int frame() const { return _frame; }
    // No events are booked for this or any later frame.
    bool finished() const;

    // Reads a text script (format above). On a bad line returns none and sets
    // error to "line N: <problem>"; nothing of the script is kept then.
    static std::optional<ScriptedInputBackend> Parse(std::string_view text, std::string& error);

private:
    std::multimap<int, Event> _events;
    int _frame = 0;
    engine::Vec2 _finger{0, 0};  // where the scripted finger was last put, as the script runs
};

}  // namespace platform
