/*
 * Plays a prepared script of input into the engine's InputSystem, frame by frame. The booking
 * methods wrap each input in a callback and file it under a frame number through At; nothing
 * reaches the InputSystem until Poll runs the callbacks of the current frame and moves on to the
 * next. Frames are therefore counted in calls to Poll, not in time. Parse builds the same bookings
 * from text, one command per line with the frame number first, and returns either a whole script
 * or an error naming the line.
 */
#include "platform/headless/ScriptedInputBackend.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/StdCompat.h"
#include "engine/input/InputSystem.h"

namespace platform {

namespace {

// The scripted finger and the stick use fixed ids: one finger, one controller.
constexpr std::int64_t kFinger = 0;
constexpr int kController = 0;

// The words are views into the line and stay valid only as long as the script text does. "\r"
// counts as a blank, so lines ending in "\r\n" split the same way as those ending in "\n".
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", position);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = line.find_first_of(" \t\r", start);
        words.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        position = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<Number>) {
        result = engine::compat::FromChars(word.data(), word.data() + word.size(), value);
    } else {
        result = std::from_chars(word.data(), word.data() + word.size(), value);
    }
    const auto [end, error] = result;
    // The number must fill the whole word: "12px" stops at "p" and is refused, and so is a value
    // out of the type's range.
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // Floating-point parsing can accept words such as "inf" and "nan", which would slip
        // through later range checks; no comparison with NaN such as numbers[0] <= 0 is true.
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

}  // namespace

// The event runs later, inside Poll, so the callbacks booked below capture their arguments by
// value.
void ScriptedInputBackend::At(int frame, Event event) {
    _events.emplace(frame, std::move(event));
}

void ScriptedInputBackend::Screen(int frame, engine::Vec2 pixels) {
    At(frame, [pixels](engine::InputSystem& input) { input.OnScreenSize(pixels); });
}

void ScriptedInputBackend::Press(int frame, engine::Vec2 pixel) {
    _finger = pixel;
    At(frame, [pixel](engine::InputSystem& input) { input.OnPointerDown(kFinger, pixel); });
}

void ScriptedInputBackend::Move(int frame, engine::Vec2 pixel) {
    _finger = pixel;
    At(frame, [pixel](engine::InputSystem& input) { input.OnPointerMove(kFinger, pixel); });
}

void ScriptedInputBackend::Release(int frame) {
    // _finger is the position booked last, not the one reached at playback. Calls must therefore
    // come in the order of the gesture: a Move booked after this Release does not change where it
    // lets go, even if the Move has an earlier frame.
    Release(frame, _finger);
}

void ScriptedInputBackend::Release(int frame, engine::Vec2 pixel) {
    _finger = pixel;
    At(frame, [pixel](engine::InputSystem& input) { input.OnPointerUp(kFinger, pixel); });
}

void ScriptedInputBackend::Tap(int frame, engine::Vec2 pixel) {
    Press(frame, pixel);
    // The release falls on the next frame, so press and release arrive in separate polls.
    Release(frame + 1, pixel);
}

void ScriptedInputBackend::Drag(int frame, engine::Vec2 from, engine::Vec2 to, int frames) {
    // At least one step keeps the division below from dividing by zero. A drag at frame 10 from x
    // 0 to x 100 over 4 frames presses at 10, moves to 25, 50, 75 and 100 at frames 11 to 14, and
    // releases at 15.
    const int steps = std::max(frames, 1);
    Press(frame, from);
    for (int step = 1; step <= steps; ++step) {
        Move(frame + step, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Release(frame + steps + 1, to);
}

void ScriptedInputBackend::KeyDown(int frame, std::string name) {
    At(frame, [name = std::move(name)](engine::InputSystem& input) { input.OnKeyDown(name); });
}

void ScriptedInputBackend::KeyUp(int frame, std::string name) {
    At(frame, [name = std::move(name)](engine::InputSystem& input) { input.OnKeyUp(name); });
}

void ScriptedInputBackend::Key(int frame, std::string name) {
    // KeyDown takes a copy of the name because KeyUp still needs it on the next frame.
    KeyDown(frame, name);
    KeyUp(frame + 1, std::move(name));
}

void ScriptedInputBackend::Axes(int frame, engine::Vec2 value) {
    At(frame, [value](engine::InputSystem& input) { input.OnStick(kController, value); });
}

void ScriptedInputBackend::Focus(int frame, bool hasFocus) {
    At(frame, [hasFocus](engine::InputSystem& input) { input.OnFocus(hasFocus); });
}

void ScriptedInputBackend::Pause(int frame, bool paused) {
    At(frame, [paused](engine::InputSystem& input) { input.OnPause(paused); });
}

void ScriptedInputBackend::Text(int frame, std::string utf8) {
    At(frame, [utf8 = std::move(utf8)](engine::InputSystem& input) { input.OnText(utf8); });
}

void ScriptedInputBackend::Wheel(int frame, engine::Vec2 turn) {
    At(frame, [turn](engine::InputSystem& input) { input.OnWheel(turn); });
}

void ScriptedInputBackend::Quit(int frame) {
    At(frame, [](engine::InputSystem& input) { input.OnQuit(); });
}

void ScriptedInputBackend::Poll(engine::InputSystem& input) {
    // Events booked for frames already past (a script added late) are dropped with them.
    auto end = _events.upper_bound(_frame);
    // Everything up to and including the current frame is visited, but only events booked for
    // exactly this frame run. With _frame at 5, an event for frame 3 is erased without being
    // called.
    for (auto it = _events.begin(); it != end; ++it) {
        if (it->first == _frame)
            it->second(input);
    }
    _events.erase(_events.begin(), end);
    ++_frame;
}

bool ScriptedInputBackend::finished() const {
    // Poll has already advanced _frame, so this asks for events on the coming frame or later.
    // Overdue events do not count, as they would be dropped anyway.
    return _events.lower_bound(_frame) == _events.end();
}

std::optional<ScriptedInputBackend> ScriptedInputBackend::Parse(std::string_view text, std::string& error) {
    ScriptedInputBackend script;
    int lineNumber = 0;
    std::size_t position = 0;
    // The <= gives the text after the last line break a pass of its own, even when it is empty. At
    // the end of the text find returns npos, min turns that into text.size(), and position then
    // becomes size + 1, which ends the loop. Empty text thus parses to a script without events.
    while (position <= text.size()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        // A "#" cuts the line wherever it stands, even inside a word: "10 text a#b" enters "a".
        // Key names and text therefore cannot contain one.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty())
            continue;

        // Parsing stops at the first bad line, and the commands booked so far are discarded with
        // the local script.
        auto fail = [&](const std::string& problem) {
            std::ostringstream message;
            message << "line " << lineNumber << ": " << problem;
            error = message.str();
            return std::nullopt;
        };
        const std::optional<int> frame = ParseNumber<int>(words[0]);
        if (!frame || *frame < 0)
            return fail("\"" + std::string(words[0]) + "\" is not a frame number (0 or more)");
        if (words.size() < 2)
            return fail("a command is missing after the frame number");
        const std::string_view command = words[1];
        const std::size_t argumentCount = words.size() - 2;
        std::vector<float> numbers;
        // Demands exactly count arguments, so extra words are an error too. On success numbers
        // holds count values; the checks below rely on this and index into it only after the call
        // has returned true.
        auto needNumbers = [&](std::size_t count) {
            numbers.clear();
            if (argumentCount != count)
                return false;
            for (std::size_t index = 0; index < count; ++index) {
                const std::optional<float> value = ParseNumber<float>(words[2 + index]);
                if (!value)
                    return false;
                numbers.push_back(*value);
            }
            return true;
        };
        auto usage = [&](const char* arguments) {
            return fail("\"" + std::string(command) + "\" takes " + arguments);
        };

        if (command == "screen") {
            if (!needNumbers(2) || numbers[0] <= 0 || numbers[1] <= 0)
                return usage("a width and a height in pixels");
            script.Screen(*frame, {numbers[0], numbers[1]});
        } else if (command == "press" || command == "move" || command == "tap") {
            if (!needNumbers(2))
                return usage("x and y in pixels");
            const engine::Vec2 pixel{numbers[0], numbers[1]};
            if (command == "press")
                script.Press(*frame, pixel);
            if (command == "move")
                script.Move(*frame, pixel);
            if (command == "tap")
                script.Tap(*frame, pixel);
        } else if (command == "release") {
            // Without arguments the finger lifts where the lines above last put it, whatever their
            // frame numbers are.
            if (argumentCount == 0) {
                script.Release(*frame);
            } else if (needNumbers(2)) {
                script.Release(*frame, {numbers[0], numbers[1]});
            } else {
                return usage("nothing, or x and y in pixels");
            }
        } else if (command == "drag") {
            // The frame count is read as a float like the coordinates, so the floor comparison is
            // what refuses a count like 2.5.
            if (!needNumbers(5) || numbers[4] < 1 || numbers[4] != std::floor(numbers[4])) {
                return usage("x1 y1 x2 y2 in pixels and a whole number of frames (1 or more)");
            }
            script.Drag(*frame, {numbers[0], numbers[1]}, {numbers[2], numbers[3]},
                        static_cast<int>(numbers[4]));
        } else if (command == "key" || command == "key_down" || command == "key_up") {
            if (argumentCount != 1)
                return usage("one key name");
            std::string name(words[2]);
            if (command == "key")
                script.Key(*frame, name);
            if (command == "key_down")
                script.KeyDown(*frame, name);
            if (command == "key_up")
                script.KeyUp(*frame, name);
        } else if (command == "axes") {
            if (!needNumbers(2) || std::abs(numbers[0]) > 1 || std::abs(numbers[1]) > 1) {
                return usage("a horizontal and a vertical value in -1...1");
            }
            script.Axes(*frame, {numbers[0], numbers[1]});
        } else if (command == "focus" || command == "pause") {
            if (!needNumbers(1) || (numbers[0] != 0 && numbers[0] != 1))
                return usage("0 or 1");
            if (command == "focus")
                script.Focus(*frame, numbers[0] == 1);
            if (command == "pause")
                script.Pause(*frame, numbers[0] == 1);
        } else if (command == "text") {
            // Words are split at blanks before this point, so text with a space in it counts as
            // two arguments and is refused; it takes one line per word.
            if (argumentCount != 1)
                return usage("one word of text");
            script.Text(*frame, std::string(words[2]));
        } else if (command == "wheel") {
            if (!needNumbers(2))
                return usage("a horizontal and a vertical turn");
            script.Wheel(*frame, {numbers[0], numbers[1]});
        } else if (command == "quit") {
            if (argumentCount != 0)
                return usage("no arguments");
            script.Quit(*frame);
        } else {
            return fail("unknown command \"" + std::string(command) + "\"");
        }
    }
    // Clears a message left over from an earlier call, so an empty error goes with a returned
    // script.
    error.clear();
    return script;
}

}  // namespace platform
