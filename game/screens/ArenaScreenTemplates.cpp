/*
 * Gathers four screens' registrations into one call, which has to run before the panel manager can
 * build any of them.
 */
#include "game/screens/ArenaScreenTemplates.h"

#include "game/screens/DefeatScreen.h"
#include "game/screens/PlayScreen.h"
#include "game/screens/PopupUnlockProgress.h"
#include "game/screens/VictoryScreen.h"

namespace game {

void RegisterArenaScreenTemplates() {
    PlayScreen::RegisterTemplate();
    VictoryScreen::RegisterTemplate();
    DefeatScreen::RegisterTemplate();
    PopupUnlockProgress::RegisterTemplate();
}

}  // namespace game
