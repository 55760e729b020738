#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/KeptTextBlock.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A text block drawn inside its rectangle. With richText the tags <color>,
// <b>, <size> change the look, and <link="id">...</link> marks a clickable
// span (the tags are not shown; FindLinkAt tells which link is under a point).
// Sizes are canvas units and follow the element's scale.
class Label : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    bool bold = false;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool shadow = false;
    Vec2 shadowOffset{3, 4};
    Color shadowColor{0, 0, 0, 0.45f};

    // The look at the element's own scale.
    TextStyle style() const;
    // The text as drawn: link tags removed.
    std::string DisplayText() const;
    // The size the text needs, in canvas units; maxWidth > 0 wraps at that width when wrap is set.
    Vec2 GetPreferredSize(float maxWidth = 0) const;
    // The id of the link drawn under worldPoint (canvas units, y up), if any.
    std::optional<std::string> FindLinkAt(Vec2 worldPoint) const;

    void Draw(UiPaint& paint) override;

private:
    const TextMetrics& Metrics() const;

    KeptTextBlock _drawn;
};

}  // namespace engine::ui
