/*
 * Switches toggles on and off, alone or through a group: a toggle's Select hands over to its
 * group, which calls Toggle back on the members of its list.
 */
#include "game/ui/UIToggle.h"

#include "engine/core/GameObject.h"

namespace game {

void UIToggle::Select() {
    if (UIToggleGroup* owner = group.Get()) {
        owner->Select(this);
    } else {
        Toggle(true);
    }
}

void UIToggle::Toggle(bool on) {
    for (const auto& object : toggleObj) {
        if (object)
            object->SetActive(on);
    }
    if (on)
        OnToggleEvent.Invoke();
    if (UIToggleGroup* owner = group.Get(); owner && owner->ScaleDiff) {
        float scale = on ? 1.0f : 0.8f;
        transform().SetLocalScale({scale, scale, scale});
    }
}

void UIToggleGroup::Select(UIToggle* toggle) {
    if (toggle)
        toggle->Toggle(true);
    // The chosen toggle's event has already run here. A null toggle switches the whole list off.
    for (const auto& other : listToggle) {
        if (other && other.Get() != toggle)
            other->Toggle(false);
    }
}

}  // namespace game
