#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Opens the web address of a link (<link="https://www...">) clicked in its
// rich-text label. Only http and https addresses on the web ("www") are
// opened, through the system's URL opener; anything else is ignored.
class TextLinkHandler : public engine::Component, public engine::ui::PointerClickHandler {
public:
    void Awake() override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;

private:
    engine::Ref<engine::ui::Label> _label;
};

}  // namespace game
