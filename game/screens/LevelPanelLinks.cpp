/*
 * Registers the level's panels and then writes the callbacks by which the level flow opens them,
 * so the flow needs no knowledge of the screen classes.
 */
#include "game/screens/LevelPanelLinks.h"

#include <utility>

#include "game/flow/LevelFlow.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/PlayScreen.h"
#include "game/screens/PopupPracticeResult.h"
#include "game/screens/PopupUnlockProgress.h"
#include "game/screens/VictoryScreen.h"

namespace game {

void LinkLevelPanels() {
    PlayScreen::RegisterTemplate();
    VictoryScreen::RegisterTemplate();
    DefeatScreen::RegisterTemplate();
    PopupUnlockProgress::RegisterTemplate();
    PopupPracticeResult::RegisterTemplate();

    // The reference is to the flow's own table: a repeated call replaces each entry instead of
    // adding a second one.
    LevelPanels& panels = LevelFlow::Panels();
    panels.showPlayScreen = [](LEVEL_TYPE levelType) { PlayScreen::Show(levelType); };
    // Practice uses the same play screen; the second argument tells it apart.
    panels.showPracticePlayScreen = [](LEVEL_TYPE levelType) { PlayScreen::Show(levelType, true); };
    panels.showPracticeResult = [](const PracticeResult& result) { PopupPracticeResult::Show(result); };
    panels.showVictory = [](const LevelResult& result) { VictoryScreen::Show(result); };
    panels.showDefeat = [](const LevelResult& result) { DefeatScreen::Show(result); };
    panels.showUnlockProgress = [](const SkinConfig& skin, float progress, std::function<void()> onClose) {
        PopupUnlockProgress* popup = PopupUnlockProgress::Show(skin, progress);
        // False tells the flow that no popup opened. onClose has not been moved and will not run,
        // so the flow has to go on by itself.
        if (!popup)
            return false;
        // Only the flow's step follows the popup: whatever closes it opens the victory screen once.
        popup->OnClose.RemoveAll();
        popup->OnClose.Add(popup, 0, std::move(onClose));
        return true;
    };
}

}  // namespace game
