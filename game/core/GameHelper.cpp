/*
 * Small helpers that sort panel keys by name and switch game objects on or off.
 */
#include "game/core/GameHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Matching is case-sensitive and the first hit wins, so a key holding both "Screen" and "Popup" is
// a Screen.
PanelType GameHelper::GetPanelType(std::string_view key) {
    if (key.find("Screen") != std::string_view::npos)
        return PanelType::Screen;
    if (key.find("Popup") != std::string_view::npos)
        return PanelType::Popup;
    if (key.find("Noti") != std::string_view::npos)
        return PanelType::Notification;
    return PanelType::None;
}

void GameHelper::SetActive(const std::vector<engine::GameObject*>& objects, bool on) {
    for (engine::GameObject* object : objects) {
        if (object)
            object->SetActive(on);
    }
}

void GameHelper::SetChildActive(engine::Transform* parent, bool on, int exception) {
    if (!parent)
        return;
    for (int index = 0; index < parent->childCount(); ++index) {
        // The child at the exception index gets the opposite state; an index such as -1 matches no
        // child.
        parent->GetChild(index)->gameObject().SetActive(index == exception ? !on : on);
    }
}

}  // namespace game
