#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Label.h"

namespace game {

// One text shown on a plain and a rich-text label (either may be missing):
// setting the text or the color writes it to both.
class UILabel : public engine::Component {
public:
    engine::Ref<engine::ui::Label> plainLabel;
    engine::Ref<engine::ui::Label> richLabel;

    const std::string& text() const { return _text; }
    void SetText(const std::string& value);
    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& value);
    void Show();
    void Hide();

    // Takes the color the label has now.
    void Start() override;

private:
    std::string _text;
    engine::Color _color = engine::Color::White();
};

}  // namespace game
