/*
 * Registers the panel templates and fills the callbacks in links, through which code that knows
 * only GameLinks can open these screens and read or set the arena's level type.
 */
#include "game/screens/LevelFlowLinks.h"

#include "game/core/GameLinks.h"
#include "game/flow/LevelFlow.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupPause.h"
#include "game/popups/PopupCredits.h"
#include "game/popups/PopupSetting.h"
#include "game/screens/LevelPanelLinks.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PopupChangeMode.h"
#include "game/screens/PopupPractice.h"

namespace game {

void LinkLevelFlow(GameLinks& links) {
    MainScreen::RegisterTemplate();
    PopupChangeMode::RegisterTemplate();
    PopupPractice::RegisterTemplate();
    LinkLevelPanels();
    PopupSetting::RegisterTemplate();
    PopupCredits::RegisterTemplate();
    PopupPause::RegisterTemplate();
    PopupRate::RegisterTemplate();

    // The lambda drops the pointer Show returns, so a caller of the link does not learn of a
    // failed opening.
    links.showMainScreen = [](LEVEL_TYPE levelType) { MainScreen::Show(levelType); };
    links.showRatePopup = [] { PopupRate::Show(); };
    // LevelEnd::ArenaLevelType reads the type through this link.
    links.currentLevelType = [] { return LevelFlow::ArenaLevelType(); };
    links.setCurrentLevelType = [](LEVEL_TYPE levelType) { LevelFlow::SetArenaLevelType(levelType); };
}

}  // namespace game
