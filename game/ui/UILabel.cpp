/*
 * Mirrors one text, color and enabled state onto up to two labels. The stored text and color are
 * what the getters return, even when neither label is set.
 */
#include "game/ui/UILabel.h"

namespace game {

void UILabel::SetText(const std::string& value) {
    _text = value;
    for (engine::ui::Label* label : {plainLabel.Get(), richLabel.Get()}) {
        if (label)
            label->text = value;
    }
}

void UILabel::SetColor(const engine::Color& value) {
    _color = value;
    for (engine::ui::Label* label : {plainLabel.Get(), richLabel.Get()}) {
        if (label)
            label->color = value;
    }
}

void UILabel::Show() {
    for (engine::ui::Label* label : {plainLabel.Get(), richLabel.Get()}) {
        if (label)
            label->SetEnabled(true);
    }
}

void UILabel::Hide() {
    for (engine::ui::Label* label : {plainLabel.Get(), richLabel.Get()}) {
        if (label)
            label->SetEnabled(false);
    }
}

// The plain label's color wins when both exist; with neither, the stored color stays. The text is
// not read from the labels.
void UILabel::Start() {
    if (engine::ui::Label* label = plainLabel.Get()) {
        _color = label->color;
    } else if (engine::ui::Label* rich = richLabel.Get()) {
        _color = rich->color;
    }
}

}  // namespace game
