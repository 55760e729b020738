#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiStyle.h"

namespace game {

// The plain layout the end-of-level screens share until their own layouts
// land: a big title over the level's kill count, fading in and out.
// T has a killLabel field; returns the panel's root object.
template <typename T>
engine::GameObject* BuildResultPanel(engine::Transform* parent, const std::string& name, const std::string& title) {
    auto* screen = UiStyle::MakePanel<T>(parent, name);
    engine::Transform& root = screen->transform();
    UiStyle::Dim(root);
    UiStyle::Title(root, "title", title, 140)->rectTransform()->Place({0.5f, 0.5f}, {960, 200}, {0, 220});
    screen->killLabel = UiStyle::Title(root, "killLabel", "", 72);
    screen->killLabel->rectTransform()->Place({0.5f, 0.5f}, {900, 120}, {0, 40});
    UiStyle::AddScreenFade(*screen);
    return &screen->gameObject();
}

// "3 KILLS", "1 KILL".
inline std::string KillCountText(int killCount) {
    return std::to_string(killCount) + (killCount == 1 ? " KILL" : " KILLS");
}

}  // namespace game
