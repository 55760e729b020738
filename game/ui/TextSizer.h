#pragma once

#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Fits a rectangle to its text: on the axes it controls, the rectangle takes
// the text's preferred size, clamped to [MinSize, MaxSize], plus Padding.
// Works every frame, but only when the text, the rectangle's size or the
// axes changed, or a refresh was asked for.
class TextSizer : public engine::Component {
public:
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    engine::Ref<engine::ui::Label> Text;
    // The text's own rectangle is resized; otherwise the sizer's.
    bool ResizeTextObject = true;
    engine::Vec2 Padding{0, 0};
    engine::Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    engine::Vec2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;

    // Marks a refresh as pending and takes the rectangle to resize.
    virtual void Refresh();
    // On a controlled axis the size limits; on another, the rectangle's size less the padding.
    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;

    void Start() override;
    void Update() override;

private:
    bool Controls(int axis) const;
    float Bound(int axis, bool upper) const;

    engine::Ref<engine::ui::RectTransform> _rect;
    bool _pending = false;
    bool _textMissing = true;
    std::string _lastText;
    engine::Vec2 _lastSize{-1, -1};
    Mode _lastAxes = Mode::None;
};

}  // namespace game
