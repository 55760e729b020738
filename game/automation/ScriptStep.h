#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace game {

// One step of an automation script, as read from its JSON object.
struct ScriptStep {
    enum class Kind {
        Wait,          // {"wait": seconds}
        WaitForPanel,  // {"waitFor": {"panel": "VictoryScreen"}, "timeout": 30}
        WaitForEvent,  // {"waitFor": {"event": "LevelPass"}}
        TapField,      // {"tap": "field"}: waits (up to "timeout") for a point the interface leaves free
        Press,         // {"press": "VictoryScreen/claimBtn"}
        Joystick,      // {"joystick": [x, y], "seconds": 2}
        Key,           // {"key": "k"}
        Type,          // {"type": {"field": "MainScreen/nameInput", "text": "Ana"}}
        Focus,         // {"focus": false}
        Pause,         // {"pause": true}
        Snapshot,      // {"snapshot": "label"}
        Autoplay,      // {"autoplay": 60}
        Quit,          // {"quit": true}
    };

    Kind kind = Kind::Wait;
    std::string label;   // the step's own "label", or "step N" when it has none
    double seconds = 0;  // Wait, Joystick, Autoplay; the timeout of WaitFor* and TapField
    std::string target;  // the panel, event, button path, key, field path or snapshot label
    std::string text;    // Type
    engine::Vec2 axes{0, 0};
    bool flag = false;  // Focus, Pause
};

// Default time a waitFor step may take, in game seconds.
inline constexpr double kDefaultWaitTimeout = 30;

// The longest script text taken; the game refuses a larger file without reading it.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Reads a whole script: a JSON array of step objects. On a problem returns
// nothing and puts a message naming the step and the field in error.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error);

}  // namespace game
