#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

// The records card: the player's personal bests (most knock-outs in one arena
// level, the fastest color race, the fastest challenge course and the fewest
// lives lost on it), "-" for a record not yet set. Opened from the main screen.
class PopupRecords : public UIPanel {
public:
    // One line of the card, as shown.
    struct Line {
        std::string caption;
        std::string value;
    };
    // The lines for a player's data, in the card's order.
    static std::vector<Line> LinesOf(const UserData& user);

    engine::Ref<engine::ui::Label> recordsText;

    static PopupRecords* Show();
    static PopupRecords* Instance();
    // Makes the template "PopupRecords" known to the panel manager.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupRecords; }
    void OnAppear() override;
    void OnDisappear() override;
    void Close() override;

private:
    static inline engine::Ref<PopupRecords> _instance;
};

}  // namespace game
