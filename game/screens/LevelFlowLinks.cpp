#include "game/screens/LevelFlowLinks.h"

#include "game/arena/GameController.h"
#include "game/core/GameLinks.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupSetting.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PlayScreen.h"
#include "game/screens/PopupChangeMode.h"

namespace game {

void LinkLevelFlow(GameLinks& links) {
    MainScreen::RegisterTemplate();
    PopupChangeMode::RegisterTemplate();
    PlayScreen::RegisterTemplate();
    PopupSetting::RegisterTemplate();
    PopupRate::RegisterTemplate();

    links.showMainScreen = [](LEVEL_TYPE levelType) { MainScreen::Show(levelType); };
    links.showRatePopup = [] { PopupRate::Show(); };
    links.currentLevelType = [] {
        GameController* arena = GameController::Existing();
        return arena ? arena->currentLevelType : LEVEL_TYPE::DEFAULT;
    };
    links.setCurrentLevelType = [](LEVEL_TYPE levelType) {
        if (GameController* arena = GameController::Existing())
            arena->currentLevelType = levelType;
    };
}

}  // namespace game
