#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/ConfigTypes.h"
#include "game/ui/UiPanelType.h"

namespace game {

// The panel templates the game can build, by template name. Every panel
// registers its own template (a factory that builds the panel's objects by
// code) under a name; the user-interface configuration lists the names the
// panel manager may use, in order. A template knows the UiPanelType of the
// panel it builds, which is what the panel manager matches on. Registration
// is explicit (the app calls each panel's registration at start-up), e.g.:
//
//   PanelTemplates::Register("PopupShop", UiPanelType::PopupShop, [](engine::Transform* layer) {
//       auto* panel = UiStyle::MakePanel<PopupShop>(layer, "PopupShop");
//       UiStyle::Dim(panel->transform());
//       engine::ui::Image* body = UiStyle::Body(panel->transform(), {900, 1300});
//       UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
//       panel->closeButton = UiStyle::IconButton(body->transform(), "Close", UiIcons::Close);
//       UiStyle::RegisterButton(UiPanelType::PopupShop, "closeButton", *panel->closeButton);
//       return &panel->gameObject();
//   });
class PanelTemplates {
public:
    struct Entry {
        UiPanelType id = UiPanelType::None;
        engine::Template build;
    };

    // Registers (or replaces) the template called name.
    static void Register(const TemplateId& name, UiPanelType id, engine::Template build);
    static const Entry* Find(const TemplateId& name);
    // Registered template names, in name order. engine::ProcessState::ResetAll
    // forgets them all.
    static std::vector<TemplateId> Names();

private:
    static std::map<TemplateId, Entry>& Table();
};

}  // namespace game
