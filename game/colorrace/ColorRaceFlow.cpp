/*
 * Fills the color race's entry in the level flow with calls into the race controller, and points
 * the controller's outcome hooks back at the flow. Linking again overwrites the same hooks.
 */
#include "game/colorrace/ColorRaceFlow.h"

#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlayScreen.h"
#include "game/core/GameTypes.h"
#include "game/flow/LevelFlow.h"

namespace game {

void LinkColorRaceFlow() {
    GameMode& mode = LevelFlow::Mode(SceneIndex::ColorRace);
    // The mode's hooks look the controller up when they are called, so they reach the one loaded
    // then and skip the race call when there is none.
    mode.init = [](int, LEVEL_TYPE) {
        if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
            race->Init();
    };
    mode.focusPlayer = [](float blend) {
        if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
            race->FocusPlayer(blend);
    };
    mode.startGame = [] {
        ColorRacePlayScreen::Show();
        if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
            race->StartGame();
    };
    mode.revive = [](bool) {
        if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
            race->Revive();
    };
    // The outcome hooks are static, so they can be set before a controller exists.
    ColorRaceGameController::outcome.won = [](int killCount) {
        LevelFlow::ReportWon({.mode = SceneIndex::ColorRace, .kills = killCount});
    };
    ColorRaceGameController::outcome.lost = [](int killCount) {
        LevelFlow::ReportLost({.mode = SceneIndex::ColorRace, .kills = killCount});
    };
}

}  // namespace game
