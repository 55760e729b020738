#include "game/automation/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/arena/GameController.h"
#include "game/arena/Player.h"
#include "game/automation/PlayField.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlayer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace game {

namespace {

constexpr double kActionGap = 0.4;         // seconds between two presses or taps
constexpr double kMainScreenSettle = 0.8;  // the main screen builds the level as it opens
constexpr double kTapRetry = 1.5;          // a tap the screen did not take is tried again
constexpr double kGoOnAfter = 1.0;

std::string PathOf(UiPanelType panel, std::string_view button) {
    return std::string(UiPanelTypeName(panel)) + "/" + std::string(button);
}

// The button registered under path while a person could see it; null otherwise.
engine::ui::Button* ShownButton(engine::World& world, const std::string& path) {
    auto* ui = world.FindSystem<engine::ui::UiSystem>();
    engine::ui::Button* button = ui ? ui->buttons().Find(path) : nullptr;
    if (!button || !button->isActiveAndEnabled() || !ui->IsShown(button->gameObject()))
        return nullptr;
    return button;
}

}  // namespace

const std::vector<AutoPlayer::PanelMove>& AutoPlayer::Moves() {
    static const std::vector<PanelMove> moves = {
        // The plain claim comes up after 3 s unless the multiplied claim is
        // free (the very first win): then that one, once the bar has swung.
        {UiPanelType::VictoryScreen, "claimBtn", 0.5f, 1},
        {UiPanelType::VictoryScreen, "claimAdsButton", 4.0f, 1},
        // Retry (with the consolation money) rather than watch an ad to revive.
        {UiPanelType::DefeatScreen, "retryButton", 0.5f, 1},
        // After the bar has filled; a finished skin is declined (it costs an ad).
        {UiPanelType::PopupUnlockProgress, "okButton", 1.5f, 1},
        {UiPanelType::PopupUnlockProgress, "refuseButton", 0.5f, 1},
        // The free claim adds the level's kills; OK shows once they are counted.
        {UiPanelType::PopupRank, "getKillButton", 0.8f, 1},
        {UiPanelType::PopupRank, "okButton", 0.3f, 2},
        {UiPanelType::PopupTrophyCount, "okButton", 0.5f, 1},
        {UiPanelType::PopupRate, "Refuse", 0.5f, 1},
        {UiPanelType::PlayScreen, "GetGrabPack", 0.5f, 1},
    };
    return moves;
}

const std::vector<const char*>& AutoPlayer::GoOnButtons() {
    static const std::vector<const char*> buttons = {"okButton", "Close", "Refuse", "closeButton"};
    return buttons;
}

const std::vector<AutoPlayer::PanelMove>& AutoPlayer::OverlayMoves() {
    static const std::vector<PanelMove> moves = {
        // A full-screen ad is closed once it has played (a rewarded one pays
        // only then): test ads play 4 to 6 s.
        {UiPanelType::SdkPlaceHolder, "Close", 7.0f, 1},
        {UiPanelType::PopupConsent, "Consent", 0.5f, 1},
    };
    return moves;
}

AutoPlayer::AutoPlayer(engine::World& world, engine::InputSystem& input, engine::EventLog& log)
    : _world(world), _input(input), _log(log) {
    _observer =
        _log.AddObserver([this](std::string_view kind, std::string_view name,
                                const nlohmann::ordered_json& params) { Observe(kind, name, params); });
}

AutoPlayer::~AutoPlayer() {
    Release();
    _log.RemoveObserver(_observer);
}

void AutoPlayer::Observe(std::string_view kind, std::string_view name, const nlohmann::ordered_json& params) {
    if (kind != "panel" || params.value("event", "") != "open")
        return;
    _openedAt[std::string(name)] = _world.time().unscaledTime;
    const std::string prefix = std::string(name) + "/";
    std::erase_if(_madeSinceOpen, [&](const std::string& made) { return made.starts_with(prefix); });
}

void AutoPlayer::SetEnabled(bool enabled) {
    if (!enabled)
        Release();
    _enabled = enabled;
}

void AutoPlayer::Release() {
    if (_stickHeld)
        _input.OnStick(kStickId, {0, 0});
    _stickHeld = false;
    if (_pointerDown)
        _input.OnPointerUp(0, _input.pointerPosition());
    _pointerDown = false;
}

void AutoPlayer::BeforeFrame() {
    if (!_enabled)
        return;
    if (_pointerDown) {
        _input.OnPointerUp(0, _input.pointerPosition());
        _pointerDown = false;
    }
    const engine::Vec2 stick = ChallengeGameController::Instance   ? SteerOnCourse()
                               : ColorRaceGameController::Instance ? SteerInRace()
                                                                   : SteerInArena();
    const bool held = glm::length(stick) > 0;
    if (held || _stickHeld)
        _input.OnStick(kStickId, stick);
    _stickHeld = held;
    PlayPanels(_world.time().unscaledTime);
}

engine::Vec2 AutoPlayer::SteerInArena() {
    GameController* arena = GameController::Existing();
    Player* player = Player::Instance.Get();
    const bool running = arena && player && arena->isGameStart() && !arena->isLevelPass();
    // A new level, or a revive: the plans of the last one do not apply.
    if (running && !_matchRunning)
        _pilot.Reset();
    _matchRunning = running;
    if (!running)
        return {0, 0};
    return _pilot.Steer(_world, *arena, *player);
}

engine::Vec2 AutoPlayer::SteerOnCourse() {
    ChallengeGameController* course = ChallengeGameController::Instance.Get();
    ChallengePlayer* runner = course ? course->player() : nullptr;
    const bool running = runner && runner->controlAllow && !runner->isDead();
    // A new course, or a revive: it finds its platform again.
    if (running && !_courseRunning)
        _coursePilot.Reset();
    _courseRunning = running;
    if (!running)
        return {0, 0};
    return _coursePilot.Steer(*course, *runner);
}

engine::Vec2 AutoPlayer::SteerInRace() {
    ColorRaceGameController* race = ColorRaceGameController::Instance.Get();
    ColorRacePlayer* racer = race ? race->player() : nullptr;
    const bool running = racer && racer->controlAllow;
    // A new race, or a revive: the last call's plan does not apply.
    if (running && !_raceRunning)
        _racePilot.Reset();
    _raceRunning = running;
    if (!running)
        return {0, 0};
    return _racePilot.Steer(_world.time().time, *race, *racer);
}

bool AutoPlayer::PlayOverlay(double now) {
    bool pressed = false;
    for (const PanelMove& move : OverlayMoves()) {
        const std::string path = PathOf(move.panel, move.button);
        engine::ui::Button* button = ShownButton(_world, path);
        if (!button) {
            _overlaySeenAt.erase(path);
            continue;
        }
        const double seenAt = _overlaySeenAt.emplace(path, now).first->second;
        if (pressed || now < _nextAction || now - seenAt < move.afterSeconds)
            continue;
        if (button->Press()) {
            _presses.push_back(path);
            _overlaySeenAt.erase(path);
            _nextAction = now + kActionGap;
            pressed = true;
        }
    }
    return pressed || !_overlaySeenAt.empty();
}

void AutoPlayer::PlayPanels(double now) {
    // The SDKs' views cover the game: nothing under them is pressed meanwhile.
    if (PlayOverlay(now))
        return;
    if (now < _nextAction)
        return;
    GUIManager* gui = GUIManager::Existing();
    if (!gui)
        return;
    UIPanel* focus = gui->GetTopPopup();
    if (!focus || !focus->gameObject().activeInHierarchy())
        focus = gui->GetCurrentScreen();
    if (!focus || !focus->gameObject().activeInHierarchy())
        return;
    const UiPanelType type = focus->GetId();
    auto opened = _openedAt.find(UiPanelTypeName(type));
    if (opened == _openedAt.end())
        opened = _openedAt.emplace(std::string(UiPanelTypeName(type)), now).first;
    const double openFor = now - opened->second;

    bool hasMoves = false;
    for (const PanelMove& move : Moves()) {
        if (move.panel != type)
            continue;
        hasMoves = true;
        if (openFor >= move.afterSeconds && TryPress(type, move.button, std::to_string(move.choice), now))
            return;
    }
    if (type == UiPanelType::MainScreen) {
        if (openFor < kMainScreenSettle)
            return;
        if (std::optional<engine::Vec2> pixel = PlayField::FreePixel(_world, _input)) {
            _input.OnPointerDown(0, *pixel);
            _pointerDown = true;
            _nextAction = now + kTapRetry;
        }
        return;
    }
    if (!hasMoves && focus->Kind() == PanelType::Popup && openFor >= kGoOnAfter) {
        for (const char* button : GoOnButtons()) {
            if (TryPress(type, button, button, now))
                return;
        }
    }
}

bool AutoPlayer::TryPress(UiPanelType panel, const std::string& button, const std::string& choice,
                          double now) {
    const std::string made = PathOf(panel, choice);
    if (_madeSinceOpen.contains(made))
        return false;
    const std::string path = PathOf(panel, button);
    engine::ui::Button* target = ShownButton(_world, path);
    if (!target || !target->Press())
        return false;
    _madeSinceOpen.insert(made);
    _presses.push_back(path);
    _nextAction = now + kActionGap;
    return true;
}

}  // namespace game
