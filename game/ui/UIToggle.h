#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace game {

class UIToggleGroup;

// One choice of a group (a shop tab, a wheel option): switched on, it shows
// its toggleObj objects and runs OnToggleEvent.
class UIToggle : public engine::Component {
public:
    engine::Ref<UIToggleGroup> group;
    std::vector<engine::Ref<engine::GameObject>> toggleObj;
    engine::ui::UiEvent<> OnToggleEvent;  // run when switched on

    // Asks the group to select this toggle (without a group, switches it on).
    void Select();
    // toggleObj active = on; OnToggleEvent when on; with the group's
    // ScaleDiff, scale 1 when on and 0.8 when off.
    void Toggle(bool on);
};

// Toggles of which one is on.
class UIToggleGroup : public engine::Component {
public:
    std::vector<engine::Ref<UIToggle>> listToggle;
    bool ScaleDiff = false;

    // Switches toggle on and every other toggle of the list off.
    void Select(UIToggle* toggle);
};

}  // namespace game
