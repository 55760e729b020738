#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MathUtil.h"
#include "game/automation/ArenaPilot.h"
#include "game/automation/ChallengePilot.h"
#include "game/automation/ColorRacePilot.h"
#include "game/ui/UiPanelType.h"

namespace engine {
class EventLog;
class InputSystem;
class World;
}  // namespace engine

namespace game {

// The built-in player (--autoplay, and the "autoplay" script step). It plays
// the game from the start the way a person would, through the same input:
// on the main screen it taps the play field, in the arena it holds a
// joystick of its own (ArenaPilot decides where), and on the level-end
// screens and popups it presses their buttons through the interface's button
// registry - it claims, confirms and goes on, takes the grab pack when the
// play screen offers it, and declines what costs money or leads away from the
// arena (the shop, the wheel, other modes). It reads the game and draws no
// random numbers, so a seed replays the same run.
class AutoPlayer {
public:
    // A press the player makes on a panel: the button (its registry name
    // after the panel's) once the panel has been open for afterSeconds. The
    // first pressable move of the top panel wins. Moves of one panel with the
    // same choice are alternatives: once one is pressed, the choice is made
    // for this opening of the panel.
    struct PanelMove {
        UiPanelType panel;
        const char* button;
        float afterSeconds;
        int choice;
    };
    // The moves by panel, in order of preference.
    static const std::vector<PanelMove>& Moves();
    // What it presses on a popup without moves of its own, once it has been
    // open a second (each at most once per opening).
    static const std::vector<const char*>& GoOnButtons();
    // Presses on what the stand-in SDKs draw over the game (a full-screen
    // test ad, the consent form): not panels, so timed from when the button
    // first shows. They come before any panel's moves.
    static const std::vector<PanelMove>& OverlayMoves();

    // The controller id of its joystick, distinct from real pads and the script's.
    static constexpr int kStickId = (1 << 20) + 1;

    // Listens to log for the panels that open. Off until SetEnabled(true).
    AutoPlayer(engine::World& world, engine::InputSystem& input, engine::EventLog& log);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Turning it off lets go of its stick and pointer.
    void SetEnabled(bool enabled);
    bool enabled() const { return _enabled; }

    // Step 1 of a frame, after the platform's events: this frame's stick,
    // tap or button press. Does nothing while off.
    void BeforeFrame();

    // Presses made so far, as "Panel/button" (for tests and tools).
    const std::vector<std::string>& presses() const { return _presses; }

private:
    void Observe(std::string_view kind, std::string_view name, const nlohmann::ordered_json& params);
    void Release();
    engine::Vec2 SteerInArena();
    engine::Vec2 SteerOnCourse();
    engine::Vec2 SteerInRace();
    void PlayPanels(double now);
    // Presses on the SDKs' views; true while one covers the game.
    bool PlayOverlay(double now);
    bool TryPress(UiPanelType panel, const std::string& button, const std::string& choice, double now);

    engine::World& _world;
    engine::InputSystem& _input;
    engine::EventLog& _log;
    int _observer = 0;
    ArenaPilot _pilot;
    ChallengePilot _coursePilot;
    ColorRacePilot _racePilot;
    bool _enabled = false;
    bool _pointerDown = false;  // a tap's pointer goes up the frame after
    bool _stickHeld = false;
    bool _matchRunning = false;
    bool _courseRunning = false;
    bool _raceRunning = false;
    double _nextAction = 0;                                // presses and taps come no faster than a person's
    std::map<std::string, double, std::less<>> _openedAt;  // panel name -> when it last opened (unscaled s)
    std::set<std::string> _madeSinceOpen;                  // "Panel/choice" made, by panel
    std::map<std::string, double> _overlaySeenAt;          // overlay button path -> when it showed
    std::vector<std::string> _presses;
};

}  // namespace game
