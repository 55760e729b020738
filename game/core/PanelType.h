#pragma once

namespace game {

// The kind of a panel, computed from its name by GameHelper::GetPanelType.
enum class PanelType : int {
    None = 0,
    Screen = 1,
    Popup = 2,
    Notification = 3,
    Loading = 4,
};

}  // namespace game
