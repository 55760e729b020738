/*
 * Connects the installed game modes with the screens, which meet here as callbacks held in one
 * process-wide state. A normal game takes two calls, PrepareGame to build it and then StartGame to
 * run it, while StartLevelDirectly and StartPractice do both at once. Results travel the other
 * way, through the Report methods to the panel callbacks; a won default arena level passes through
 * the unlock progress before the victory screen.
 */
#include "game/flow/LevelFlow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticManager.h"

namespace game {

namespace {

struct FlowState {
    GameMode gameplay;
    GameMode colorRace;
    GameMode challenge;
    GameMode none;
    LevelPanels panels;
    PracticeOptions lastPractice;
};

// Built on the first call, so it is ready even for code that runs during static initialization,
// whatever the order of the source files.
FlowState& State() {
    static FlowState state;
    return state;
}

// The constant exists for the registration it triggers. A reset drops the modes, panels and last
// practice options, so modes and panels must be installed again before the next game.
[[maybe_unused]] const bool kFlowResets = engine::ProcessState::Register([] {
    State() = FlowState{};
    LevelFlow::OnKnockOut.RemoveAll();
    LevelFlow::OnBotsRemaining.RemoveAll();
});

bool Loaded(const GameMode& mode) {
    return !mode.loaded || mode.loaded();
}

// Scenes that are neither side mode count as the arena's.
GameMode& ArenaOr(SceneIndex scene) {
    const bool side = scene == SceneIndex::ColorRace || scene == SceneIndex::Challenge;
    return LevelFlow::Mode(side ? scene : SceneIndex::Gameplay);
}

GameMode& Arena() {
    return LevelFlow::Mode(SceneIndex::Gameplay);
}

// Reads through Existing, so asking for the level never creates a manager; without one the level
// is 1.
int SavedLevel() {
    GameManager* manager = GameManager::Existing();
    return manager ? manager->data.user.level : 1;
}

}  // namespace

GameMode& LevelFlow::Mode(SceneIndex scene) {
    FlowState& state = State();
    switch (scene) {
        case SceneIndex::Gameplay:
            return state.gameplay;
        case SceneIndex::ColorRace:
            return state.colorRace;
        case SceneIndex::Challenge:
            return state.challenge;
        default:
            break;
    }
    // Cleared on each call, so nothing a caller wrote into this shared entry earlier can make an
    // unknown scene look playable.
    state.none = {};
    return state.none;
}

LevelPanels& LevelFlow::Panels() {
    return State().panels;
}

bool LevelFlow::PrepareGame(SceneIndex scene, LEVEL_TYPE levelType) {
    GameMode& mode = Mode(scene);
    if (scene == SceneIndex::Gameplay && (!mode.init || !Loaded(mode))) {
        engine::Log::Warning("[MainScreen] The arena scene has no arena controller");
        return false;
    }
    if (!mode.playable())
        return false;
    mode.init(SavedLevel(), levelType);
    return true;
}

bool LevelFlow::StartGame(SceneIndex scene) {
    GameMode& mode = ArenaOr(scene);
    if (!mode.startGame || !Loaded(mode))
        return false;
    if (GameManager* manager = GameManager::Existing())
        manager->LevelStarted();
    switch (scene) {
        case SceneIndex::Challenge:
        case SceneIndex::ColorRace:
            if (!mode.playable())
                return false;
            mode.startGame();
            // Logged after the start, so a refused start is not counted.
            AnalyticManager::LogEvent(scene == SceneIndex::Challenge ? "PlayChallenge" : "PlayColorRace");
            return true;
        default:
            // Scenes other than the two side modes land here with the arena's entry, which ArenaOr
            // chose for them.
            if (Panels().showPlayScreen)
                Panels().showPlayScreen(ArenaLevelType());
            mode.startGame();
            return true;
    }
}

bool LevelFlow::StartLevelDirectly(int level, LEVEL_TYPE levelType) {
    if (level < 1) {
        engine::Log::Error("StartLevelDirectly: the level must be 1 or more, not " + std::to_string(level));
        return false;
    }
    GameMode& arena = Arena();
    if (!arena.playable() || !Loaded(arena)) {
        engine::Log::Error("StartLevelDirectly: no arena is loaded");
        return false;
    }
    // Written only after the checks above, so a refused call leaves the saved level alone. The
    // saved level must match the one played because ShowUnlockProgress prefers it to the level in
    // the result.
    if (GameManager* manager = GameManager::Existing())
        manager->data.user.level = level;
    arena.init(level, levelType);
    if (Panels().showPlayScreen)
        Panels().showPlayScreen(levelType);
    arena.startGame();
    return true;
}

bool LevelFlow::StartPractice(const PracticeOptions& options) {
    GameMode& arena = Arena();
    if (!arena.initPractice || !arena.startGame || !Loaded(arena)) {
        engine::Log::Error("StartPractice: no arena is loaded");
        return false;
    }
    // Kept in its clamped form, so PracticeAgain repeats the options that were really played.
    State().lastPractice = options.Clamped(static_cast<int>(PracticeThemes().size()));
    const LEVEL_TYPE playedAs = arena.initPractice(State().lastPractice);
    if (Panels().showPracticePlayScreen)
        Panels().showPracticePlayScreen(playedAs);
    arena.startGame();
    return true;
}

// Before the first practice match this plays the default options.
bool LevelFlow::PracticeAgain() {
    return StartPractice(State().lastPractice);
}

const PracticeOptions& LevelFlow::LastPractice() {
    return State().lastPractice;
}

void LevelFlow::ReportPracticeEnd(const PracticeResult& result) {
    if (Panels().showPracticeResult)
        Panels().showPracticeResult(result);
}

void LevelFlow::Revive(SceneIndex scene) {
    // Uses Mode rather than ArenaOr, so an unknown scene gets the empty entry and nothing is
    // revived.
    GameMode& mode = Mode(scene);
    if (!mode.revive || !Loaded(mode))
        return;
    mode.revive(true);
    if (scene == SceneIndex::Gameplay && Panels().showPlayScreen)
        Panels().showPlayScreen(ArenaLevelType());
}

LEVEL_TYPE LevelFlow::ArenaLevelType() {
    const GameMode& arena = Arena();
    return arena.levelType && Loaded(arena) ? arena.levelType() : LEVEL_TYPE::DEFAULT;
}

void LevelFlow::SetArenaLevelType(LEVEL_TYPE levelType) {
    const GameMode& arena = Arena();
    if (arena.setLevelType && Loaded(arena))
        arena.setLevelType(levelType);
}

int LevelFlow::BotsRemaining() {
    const GameMode& arena = Arena();
    return arena.botsRemaining && Loaded(arena) ? arena.botsRemaining() : 0;
}

void LevelFlow::GiveGrabPack() {
    if (const GameMode& arena = Arena(); arena.giveGrabPack)
        arena.giveGrabPack();
}

void LevelFlow::ReportWon(const LevelResult& result) {
    // Only this kind of win moves the skin progress on; the others go straight to the victory
    // screen.
    if (result.mode == SceneIndex::Gameplay && result.levelType == LEVEL_TYPE::DEFAULT) {
        ShowUnlockProgress(result);
        return;
    }
    if (Panels().showVictory)
        Panels().showVictory(result);
}

void LevelFlow::ReportLost(const LevelResult& result) {
    if (Panels().showDefeat)
        Panels().showDefeat(result);
}

void LevelFlow::ShowUnlockProgress(const LevelResult& result) {
    // Copies the result, because the progress panel may call this after ShowUnlockProgress has
    // returned.
    auto showVictory = [result] {
        if (const auto& show = Panels().showVictory)
            show(result);
    };
    ConfigManager* config = ConfigManager::Instance();
    const int interval = config ? config->gameCfg.UnlockSkinInterval : 0;
    if (!config || interval <= 0) {
        engine::Log::Warning("GameController: no skin unlock interval; the victory screen opens at once");
        showVictory();
        return;
    }
    GameManager* manager = GameManager::Existing();
    // The floor of 1 keeps the remainder below from going negative.
    const int level = std::max(1, manager ? manager->data.user.level : result.level);
    // The skin that the next levels earn, as the main screen's gift marker counts it.
    const int skinIndex = (level + interval - 1) / interval;
    // Past the last skin there is nothing left to earn.
    if (skinIndex >= static_cast<int>(config->Skins.size())) {
        showVictory();
        return;
    }
    // Runs from 1/interval to a full 1: with an interval of 5, level 7 gives 2/5 and level 10
    // gives 5/5.
    const float progress = static_cast<float>((level - 1) % interval + 1) / static_cast<float>(interval);
    const auto& showProgress = Panels().showUnlockProgress;
    // A panel that returns true has taken over and must call showVictory itself; if it is missing
    // or returns false, the victory screen opens here.
    if (!showProgress || !showProgress(config->Skins[skinIndex], progress, showVictory))
        showVictory();
}

}  // namespace game
