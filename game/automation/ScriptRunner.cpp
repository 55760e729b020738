/*
 * Plays a list of script steps against the running game, one step at a time. BeforeFrame sends
 * input and starts steps ahead of the frame's updates; AfterFrame advances the clock and decides
 * the waits, durations and timeouts, so the two must be called around each frame in that order.
 * StartStep either completes a step at once or leaves it open for later frames, and FinishStep
 * moves on to the next. Meanwhile an observer on the event log collects open panels and sent
 * analytics events, which the waiting steps look up. A failed step ends the script.
 */
#include "game/automation/ScriptRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/PlayField.h"
#include "game/services/AnalyticManager.h"

namespace game {

namespace {

// The climb starts at the object itself, so its own name counts as a match.
bool HasAncestorNamed(const engine::GameObject& object, const std::string& name) {
    for (const engine::Transform* node = &object.transform(); node; node = node->parent()) {
        if (node->gameObject().name == name)
            return true;
    }
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, engine::InputSystem& input, engine::EventLog& log,
                           std::vector<ScriptStep> steps, AutomationHooks hooks)
    : _world(world), _input(input), _log(log), _steps(std::move(steps)), _hooks(std::move(hooks)) {
    _observer =
        _log.AddObserver([this](std::string_view kind, std::string_view name,
                                const nlohmann::ordered_json& params) { Observe(kind, name, params); });
    // Without steps the script is over from the start, which keeps the other methods from indexing
    // an empty list.
    if (_steps.empty())
        _state = State::Done;
}

ScriptRunner::~ScriptRunner() {
    // The observer's callback holds this, so it has to be gone before the runner is; a later
    // record would otherwise call into a destroyed object.
    _log.RemoveObserver(_observer);
}

void ScriptRunner::Observe(std::string_view kind, std::string_view name,
                           const nlohmann::ordered_json& params) {
    // Panels are followed whatever the state, so a wait also sees one that opened before its step.
    // The set holds a name once: opened twice and closed once, it counts as closed.
    if (kind == "panel") {
        std::string event = params.value("event", "");
        if (event == "open")
            _openPanels.insert(std::string(name));
        if (event == "close")
            _openPanels.erase(std::string(name));
        return;
    }
    if (kind == "analytics" && _state == State::Running)
        _eventsThisStep.insert(std::string(name));
}

bool ScriptRunner::EventSent(const std::string& event) const {
    // The script's name goes through the same conversion as a sent event's, so both are compared
    // in the form the log holds.
    const std::string sent = AnalyticManager::GetCorrectEventName(event);
    return _eventsThisStep.count(sent) || _eventsStepBefore.count(sent);
}

void ScriptRunner::Fail(const std::string& problem) {
    _state = State::Failed;
    _failure = "script " + _steps[_index].label + ": " + problem;
}

void ScriptRunner::BeforeFrame() {
    // What the previous step pressed goes up again one frame later.
    if (_releaseFrames > 0 && --_releaseFrames == 0) {
        // No held key means the press to end was a pointer's. The key is cleared after its
        // release, or the next tap would be ended as a key.
        if (_heldKey.empty()) {
            _input.OnPointerUp(0, _input.pointerPosition());
        } else {
            _input.OnKeyUp(_heldKey);
            _heldKey.clear();
        }
    }
    // A count of 1 has just dropped to 0 above, so the next step can start in the very call that
    // released the last press.
    if (_state != State::Running || _releaseFrames > 0)
        return;
    if (!_started) {
        StartStep();
    } else if (_steps[_index].kind == ScriptStep::Kind::TapField && TapField()) {
        // Input of the frame must come before its updates, so the retries happen here too.
        FinishStep();
    }
}

void ScriptRunner::StartStep() {
    if (_state != State::Running)
        return;
    const ScriptStep& step = _steps[_index];
    _started = true;
    _stepStart = _clock;
    // A wait for an event also takes the one the step before caused (the
    // press whose handler logs it, the tap whose frame does).
    _eventsStepBefore = std::move(_eventsThisStep);
    // A moved-from set has no specified content, so it is emptied explicitly. Events older than
    // one step are lost here.
    _eventsThisStep.clear();
    // In this switch a break means the step is complete; a return leaves it open for the coming
    // frames or follows a failure.
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
        case ScriptStep::Kind::WaitForPanel:
        case ScriptStep::Kind::WaitForEvent:
            return;  // AfterFrame decides
        case ScriptStep::Kind::TapField:
            if (!TapField())
                return;  // an ad card or a popup covers the field: the next frames try again
            break;
        case ScriptStep::Kind::Press:
            if (!PressButton(step.target))
                return;
            break;
        case ScriptStep::Kind::Joystick:
            // Sent once; AfterFrame puts the stick back to zero when the time is up.
            _input.OnStick(kScriptStickId, step.axes);
            return;
        case ScriptStep::Kind::Key:
            _input.OnKeyDown(step.target);
            _heldKey = step.target;
            _releaseFrames = 1;
            break;
        case ScriptStep::Kind::Type:
            if (!TypeInto(step.target, step.text))
                return;
            break;
        case ScriptStep::Kind::Focus:
            _input.OnFocus(step.flag);
            break;
        case ScriptStep::Kind::Pause:
            _input.OnPause(step.flag);
            break;
        case ScriptStep::Kind::Snapshot:
            // Without a snapshot hook the record is still written, with empty params.
            _log.Append("snapshot", step.target,
                        _hooks.snapshot ? _hooks.snapshot() : nlohmann::ordered_json::object());
            break;
        case ScriptStep::Kind::Autoplay:
            // Failing here is what lets AfterFrame call the hook without testing it again.
            if (!_hooks.setAutoplay)
                return Fail("this build has no built-in player");
            _hooks.setAutoplay(true);
            return;
        case ScriptStep::Kind::Quit:
            _world.RequestQuit();
            break;
    }
    FinishStep();
}

void ScriptRunner::AfterFrame() {
    const engine::TimeState& time = _world.time();
    // While the world is paused the clock takes the unscaled delta, so waits and timeouts keep
    // counting through a pause.
    _clock += _world.isPaused() ? time.unscaledDeltaTime : time.deltaTime;
    if (_state != State::Running || !_started)
        return;
    const ScriptStep& step = _steps[_index];
    // The frame that started the step is already included. At 60 frames a second a wait of 0.04 s
    // ends after the third frame, at 0.05 s.
    const double elapsed = _clock - _stepStart;
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            if (elapsed >= step.seconds)
                FinishStep();
            return;
        case ScriptStep::Kind::WaitForPanel:
            // Looked at before the timeout, so a panel that opens in the last frame still counts,
            // and one already open ends the wait at once.
            if (_openPanels.count(step.target))
                return FinishStep();
            if (elapsed > step.seconds)
                Fail("panel " + step.target + " did not open within the timeout");
            return;
        case ScriptStep::Kind::WaitForEvent:
            if (EventSent(step.target)) {
                // Taken: a second wait for the same event waits for the next one.
                _eventsThisStep.erase(AnalyticManager::GetCorrectEventName(step.target));
                return FinishStep();
            }
            if (elapsed > step.seconds)
                Fail("event " + step.target + " was not sent within the timeout");
            return;
        case ScriptStep::Kind::TapField:
            // Only the timeout is decided here; the tap itself is retried in BeforeFrame.
            if (elapsed > step.seconds)
                Fail("the interface covered the whole play field until the timeout");
            return;
        case ScriptStep::Kind::Joystick:
            if (elapsed >= step.seconds) {
                _input.OnStick(kScriptStickId, {0, 0});
                FinishStep();
            }
            return;
        case ScriptStep::Kind::Autoplay:
            if (elapsed >= step.seconds) {
                _hooks.setAutoplay(false);
                FinishStep();
            }
            return;
        default:
            return;
    }
}

void ScriptRunner::FinishStep() {
    _started = false;
    if (++_index >= _steps.size()) {
        _state = State::Done;
        // Steps back onto the last step so that the index stays valid: with three steps it goes to
        // 3 and returns to 2.
        _index = _steps.size() - 1;
    }
}

// False means try again later and does not fail the step, unlike PressButton and TypeInto, which
// record the failure themselves.
bool ScriptRunner::TapField() {
    std::optional<engine::Vec2> pixel = PlayField::FreePixel(_world, _input);
    if (!pixel)
        return false;
    _input.OnPointerDown(0, *pixel);
    _releaseFrames = 1;
    return true;
}

bool ScriptRunner::PressButton(const std::string& path) {
    auto* ui = _world.FindSystem<engine::ui::UiSystem>();
    engine::ui::Button* button = ui ? ui->buttons().Find(path) : nullptr;
    if (!button) {
        Fail("no button " + path);
        return false;
    }
    if (!button->isActiveAndEnabled() || !ui->IsShown(button->gameObject())) {
        Fail("button " + path + " is hidden");
        return false;
    }
    // Presses the button directly and not through the pointer, so there is nothing to release a
    // frame later.
    if (!button->Press()) {
        Fail("button " + path + " is not interactable");
        return false;
    }
    return true;
}

bool ScriptRunner::TypeInto(const std::string& path, const std::string& text) {
    // Split at the first slash: "A/B" looks for a field B under A, which may be any ancestor and
    // not just the parent.
    auto slash = path.find('/');
    std::string panel = path.substr(0, slash);
    std::string field = slash == std::string::npos ? "" : path.substr(slash + 1);
    auto* ui = _world.FindSystem<engine::ui::UiSystem>();
    for (engine::ui::InputField* input : _world.FindObjectsOfType<engine::ui::InputField>()) {
        // The first field that matches decides: if it is hidden or not interactable the step
        // fails, and no further match is tried.
        if (input->gameObject().name != field || !HasAncestorNamed(input->gameObject(), panel))
            continue;
        if (!ui || !ui->IsShown(input->gameObject())) {
            Fail("input field " + path + " is hidden");
            return false;
        }
        if (!input->IsInteractable()) {
            Fail("input field " + path + " is not interactable");
            return false;
        }
        // As a person types: into the focused field, then away from it, so
        // the game gets the end of the edit (where it takes the text).
        input->ActivateInputField();
        input->SetText(text);
        input->DeactivateInputField();
        return true;
    }
    Fail("no input field " + path);
    return false;
}

}  // namespace game
