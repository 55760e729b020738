/*
 * Arms one named timer per panel and, when it fires, closes the panel only if it is still open.
 */
#include "game/popups/PopupTimedClose.h"

#include <algorithm>

#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace game {

namespace {

constexpr const char* kTimedClose = "TimedClose";

// Open means listed among the manager's showing popups; a panel without a manager counts as open
// while its object is active.
bool IsOpenPopup(const UIPanel& popup) {
    const GUIManager* manager = popup.gui.Get();
    if (!manager)
        return popup.gameObject().activeSelf();
    const auto& open = manager->showingPopups();
    return std::any_of(open.begin(), open.end(), [&](const auto& entry) { return entry.Get() == &popup; });
}

}  // namespace

void CloseAfter(UIPanel& popup, float seconds) {
    popup.CancelInvoke(kTimedClose);
    popup.Invoke(kTimedClose, seconds, [&popup] {
        if (IsOpenPopup(popup))
            popup.Close();
    });
}

}  // namespace game
