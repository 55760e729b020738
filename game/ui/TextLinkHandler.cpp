#include "game/ui/TextLinkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UrlOpener.h"

namespace game {

void TextLinkHandler::Awake() {
    // Interface canvases draw over the screen, so no camera is needed to find the click on the text.
    _label = GetComponent<engine::ui::Label>();
}

void TextLinkHandler::OnPointerClick(engine::ui::PointerEventData& event) {
    engine::ui::Label* label = _label.Get();
    if (!label)
        return;
    auto link = label->FindLinkAt(event.position);
    if (!link || link->find("www") == std::string::npos)
        return;
    if (!engine::ui::UrlOpener::IsWebAddress(*link)) {
        engine::Log::Warning("[TextLinkHandler] Not a web address, not opened: " + *link);
        return;
    }
    engine::ui::UrlOpener::Current().Open(*link);
}

}  // namespace game
