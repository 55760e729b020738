#pragma once

#include <vector>

#include "game/core/ConfigTypes.h"

namespace game {

// The panel templates the panel manager creates panels from: one template
// per panel (named like its UiPanelType constant), then the generic screen,
// popup and button templates.
struct UiConfig {
    std::vector<TemplateId> panelInstances;
    TemplateId screenTemplate;
    TemplateId popupTemplate;
    TemplateId buttonTemplate;
};

}  // namespace game
