#pragma once

#include <string_view>
#include <vector>

#include "game/core/PanelType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Small stateless helpers shared by the panels and the scenes.
class GameHelper {
public:
    // The kind a panel's key names: Screen if it contains "Screen", else
    // Popup for "Popup", else Notification for "Noti", else None
    // (case-sensitive, in that order).
    static PanelType GetPanelType(std::string_view key);

    // Sets every object's active state; null entries are skipped.
    static void SetActive(const std::vector<engine::GameObject*>& objects, bool on);

    // Child i of parent becomes on, except child exception, which becomes
    // !on. A missing parent does nothing.
    static void SetChildActive(engine::Transform* parent, bool on, int exception);
};

}  // namespace game
