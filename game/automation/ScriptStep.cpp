/*
 * Turns the text of an automation script into a list of ScriptStep values, refusing the whole
 * script at the first problem. ParseScript bounds and parses the JSON, then hands each array
 * element to ReadStep. ReadStep first has CheckMembers settle which single action the object
 * carries, then fills the fields that action uses. The helpers report a problem as the tail of a
 * sentence, with an empty string for success, and ParseScript puts the step number in front.
 */
#include "game/automation/ScriptStep.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/JsonText.h"

namespace game {

namespace {

using nlohmann::json;

// A well-formed script nests three deep: the array, a step, and the object or array some actions
// take as their value.
constexpr int kMaxScriptDepth = 8;
// No step of a test or a tool needs more; a longer one is a typo that would hang the run.
constexpr double kMaxSeconds = 86400;

// Each name here needs its own branch in ReadStep, because whatever no branch catches is read as a
// quit step.
constexpr const char* kActions[] = {"wait", "waitFor", "tap",   "press",    "joystick", "key",
                                    "type", "focus",   "pause", "snapshot", "autoplay", "quit"};

// The members a step of that action may carry besides its action and "label".
std::vector<std::string_view> OptionalMembers(std::string_view action) {
    if (action == "waitFor" || action == "tap")
        return {"timeout"};
    if (action == "joystick")
        return {"seconds"};
    return {};
}

// The step's one action, or the problem: none, more than one, or a member no step of it knows.
std::string CheckMembers(const json& object, std::string& action) {
    // Collects every match instead of stopping at the first, so that a step with two actions is
    // refused and not half obeyed. Names come out in table order: {"tap": "field", "wait": 1} is
    // reported as "wait" and "tap".
    std::vector<std::string> actions;
    for (const char* name : kActions) {
        if (object.contains(name))
            actions.emplace_back(name);
    }
    // An empty object and a misspelled action both end here.
    if (actions.empty()) {
        return "has no known action (wait, waitFor, tap, press, joystick, key, type, focus, pause, snapshot, "
               "autoplay, quit)";
    }
    if (actions.size() > 1)
        return "has more than one action (\"" + actions[0] + "\" and \"" + actions[1] + "\")";
    action = actions[0];
    const auto optional = OptionalMembers(action);
    // Unknown members are refused so that a misspelling such as "timeuot" gives an error instead
    // of silently leaving the default in force.
    for (const auto& [member, value] : object.items()) {
        if (member == action || member == "label" ||
            std::find(optional.begin(), optional.end(), member) != optional.end()) {
            continue;
        }
        // The member name comes from the script, while the action comes from kActions, so only the
        // former is passed through SanitizeUtf8.
        return "has a member \"" + engine::SanitizeUtf8(member) + "\" that a \"" + action +
               "\" step does not take";
    }
    return "";
}

// Both bounds are inclusive: 0 and 86400 pass, -1 and 86401 do not. The number is stored before
// its range is tested, so after a false result out may hold the refused value and must not be
// used.
bool ReadSeconds(const json& value, double& out) {
    if (!value.is_number())
        return false;
    out = value.get<double>();
    return std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

// Fills step from its object; returns the problem, or empty when it is fine.
std::string ReadStep(const json& object, ScriptStep& step) {
    if (!object.is_object())
        return "is not a JSON object";
    std::string action;
    if (std::string problem = CheckMembers(object, action); !problem.empty())
        return problem;
    if (object.contains("label")) {
        if (!object["label"].is_string())
            return "\"label\" is not a text";
        step.label = object["label"].get<std::string>();
    }
    // The object is const, and indexing a const JSON object with an absent key is not allowed, so
    // each lookup below follows a has() test.
    auto has = [&](const char* key) { return object.contains(key); };
    // The timeout shares step.seconds with the durations. CheckMembers lets it through for waitFor
    // and tap only, so it cannot collide with a wait, joystick or autoplay length.
    if (has("timeout") && !ReadSeconds(object["timeout"], step.seconds)) {
        return "\"timeout\" is not a number of seconds from 0 to a day (86400)";
    }
    if (has("wait")) {
        step.kind = ScriptStep::Kind::Wait;
        return ReadSeconds(object["wait"], step.seconds)
                   ? ""
                   : "\"wait\" is not a number of seconds from 0 to a day (86400)";
    }
    if (has("waitFor")) {
        const json& what = object["waitFor"];
        // Tests for the member, not for a zero value, so an explicit "timeout": 0 stays 0 and does
        // not become 30.
        if (!has("timeout"))
            step.seconds = kDefaultWaitTimeout;
        // The size test refuses an object naming both a panel and an event, which would leave
        // unclear what to wait for.
        if (what.is_object() && what.size() == 1 && what.contains("panel") && what["panel"].is_string()) {
            step.kind = ScriptStep::Kind::WaitForPanel;
            step.target = what["panel"].get<std::string>();
            return "";
        }
        if (what.is_object() && what.size() == 1 && what.contains("event") && what["event"].is_string()) {
            step.kind = ScriptStep::Kind::WaitForEvent;
            step.target = what["event"].get<std::string>();
            return "";
        }
        return "\"waitFor\" takes {\"panel\": name} or {\"event\": name}";
    }
    if (has("tap")) {
        step.kind = ScriptStep::Kind::TapField;
        if (!has("timeout"))
            step.seconds = kDefaultWaitTimeout;
        // A value that is not a string compares unequal, so no separate type test is needed.
        return object["tap"] == "field" ? "" : "\"tap\" takes \"field\"";
    }
    if (has("press")) {
        step.kind = ScriptStep::Kind::Press;
        if (!object["press"].is_string())
            return "\"press\" takes \"Panel/button\"";
        step.target = object["press"].get<std::string>();
        // Only the slash is looked for here; whether the button exists is not known until the step
        // runs.
        return step.target.find('/') == std::string::npos ? "\"press\" takes \"Panel/button\"" : "";
    }
    if (has("joystick")) {
        step.kind = ScriptStep::Kind::Joystick;
        const json& axes = object["joystick"];
        if (!axes.is_array() || axes.size() != 2 || !axes[0].is_number() || !axes[1].is_number()) {
            return "\"joystick\" takes [x, y]";
        }
        step.axes = {axes[0].get<float>(), axes[1].get<float>()};
        // The finite test is needed beside the range test because a NaN would pass it: NaN > 1 is
        // false.
        if (!std::isfinite(step.axes.x) || !std::isfinite(step.axes.y) || std::fabs(step.axes.x) > 1 ||
            std::fabs(step.axes.y) > 1) {
            return "\"joystick\" values must lie in -1...1";
        }
        // Unlike a timeout, the duration has no default, so leaving it out is an error.
        if (!has("seconds") || !ReadSeconds(object["seconds"], step.seconds))
            return "\"joystick\" needs \"seconds\", up to a day (86400)";
        return "";
    }
    if (has("key")) {
        step.kind = ScriptStep::Kind::Key;
        if (!object["key"].is_string() || object["key"].get<std::string>().empty())
            return "\"key\" takes a key name";
        step.target = object["key"].get<std::string>();
        return "";
    }
    if (has("type")) {
        step.kind = ScriptStep::Kind::Type;
        const json& what = object["type"];
        if (!what.is_object() || !what.contains("field") || !what["field"].is_string() ||
            !what.contains("text") || !what["text"].is_string()) {
            return "\"type\" takes {\"field\": \"Panel/field\", \"text\": ...}";
        }
        step.target = what["field"].get<std::string>();
        step.text = what["text"].get<std::string>();
        return "";
    }
    if (has("focus") || has("pause")) {
        const char* key = has("focus") ? "focus" : "pause";
        step.kind = has("focus") ? ScriptStep::Kind::Focus : ScriptStep::Kind::Pause;
        if (!object[key].is_boolean())
            return std::string("\"") + key + "\" takes true or false";
        step.flag = object[key].get<bool>();
        return "";
    }
    if (has("snapshot")) {
        step.kind = ScriptStep::Kind::Snapshot;
        if (!object["snapshot"].is_string())
            return "\"snapshot\" takes a label";
        step.target = object["snapshot"].get<std::string>();
        return "";
    }
    if (has("autoplay")) {
        step.kind = ScriptStep::Kind::Autoplay;
        return ReadSeconds(object["autoplay"], step.seconds)
                   ? ""
                   : "\"autoplay\" takes game seconds, up to a day (86400)";
    }
    // CheckMembers left one action, and every other one is handled above.
    step.kind = ScriptStep::Kind::Quit;
    // Only the JSON value true matches; {"quit": 1} and {"quit": false} are refused.
    return object["quit"] == true ? "" : "\"quit\" takes true";
}

}  // namespace

// An empty array is a valid script and gives an empty list, which differs from the nullopt of a
// failure.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error) {
    json document;
    std::string problem;
    if (!engine::ParseJsonBounded(text, kMaxScriptBytes, kMaxScriptDepth, document, &problem)) {
        error = "the script is " + problem;
        return std::nullopt;
    }
    if (!document.is_array()) {
        error = "the script is not a JSON array of steps";
        return std::nullopt;
    }
    std::vector<ScriptStep> steps;
    for (std::size_t index = 0; index < document.size(); ++index) {
        ScriptStep step;
        // Set before ReadStep, which overwrites it when the step has its own label. Numbering
        // starts at 1, so element 0 is "step 1".
        step.label = "step " + std::to_string(index + 1);
        std::string stepProblem = ReadStep(document[index], step);
        if (!stepProblem.empty()) {
            // Uses the position even when the step has a label, since the label itself may be what
            // is wrong.
            error = "step " + std::to_string(index + 1) + " " + stepProblem;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace game
