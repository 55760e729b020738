#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/automation/ScriptStep.h"

namespace engine {
class EventLog;
class InputSystem;
class World;
}  // namespace engine

namespace game {

// What the script runner asks of the game beyond panels, buttons and input.
struct AutomationHooks {
    // The state a snapshot records (scene, screen, popups, level, money ...).
    std::function<nlohmann::ordered_json()> snapshot;
    // Turns the built-in player on or off.
    std::function<void(bool)> setAutoplay;
};

// Plays a script's steps in order, one frame at a time: BeforeFrame feeds
// input for the frame (step 1 of the frame), AfterFrame checks waits. A step
// that cannot be done (an unknown, hidden or disabled button, a wait that
// times out) fails the run with a message naming the step.
class ScriptRunner {
public:
    enum class State { Running, Done, Failed };

    ScriptRunner(engine::World& world, engine::InputSystem& input, engine::EventLog& log,
                 std::vector<ScriptStep> steps, AutomationHooks hooks);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void BeforeFrame();
    void AfterFrame();

    State state() const { return _state; }
    const std::string& failure() const { return _failure; }
    // Panels open now, by the names their open/close records carry.
    const std::set<std::string>& openPanels() const { return _openPanels; }

    // A controller id for the script's joystick, distinct from real pads.
    static constexpr int kScriptStickId = 1 << 20;

private:
    void StartStep();
    void FinishStep();
    void Fail(const std::string& problem);
    void Observe(std::string_view kind, std::string_view name, const nlohmann::ordered_json& params);
    // The analytics event (its name without the prefix) was sent during this step or the one before.
    bool EventSent(const std::string& event) const;
    bool TapField();
    bool PressButton(const std::string& path);
    bool TypeInto(const std::string& path, const std::string& text);

    engine::World& _world;
    engine::InputSystem& _input;
    engine::EventLog& _log;
    std::vector<ScriptStep> _steps;
    AutomationHooks _hooks;
    std::size_t _index = 0;
    bool _started = false;
    // The steps' clock: game seconds, and real seconds while the game stands
    // still (focus lost, an ad up), so that waits and timeouts still end.
    double _clock = 0;
    double _stepStart = 0;
    int _releaseFrames = 0;  // frames until a pointer or key goes up again
    std::string _heldKey;
    std::set<std::string> _eventsThisStep;    // analytics events sent since this step started
    std::set<std::string> _eventsStepBefore;  // ... and during the step before
    std::set<std::string> _openPanels;
    int _observer = 0;
    State _state = State::Running;
    std::string _failure;
};

}  // namespace game
