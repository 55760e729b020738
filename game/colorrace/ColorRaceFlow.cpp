#include "game/colorrace/ColorRaceFlow.h"

#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlayScreen.h"
#include "game/core/GameTypes.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/SideModes.h"
#include "game/screens/VictoryScreen.h"

namespace game {

void LinkColorRaceFlow() {
    SideModeController& mode = SideModes::Of(SceneIndex::ColorRace);
    mode.init = [] {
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
    DefeatScreen::reviveColorRace = [] {
        if (ColorRaceGameController* race = ColorRaceGameController::Instance.Get())
            race->Revive();
    };
    ColorRaceGameController::outcome.won = [](int killCount) { VictoryScreen::Show(killCount); };
    ColorRaceGameController::outcome.lost = [](int killCount) { DefeatScreen::Show(killCount); };
}

}  // namespace game
