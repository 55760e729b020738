/*
 * Measures the text and resizes a rectangle to fit it. Refresh() picks the rectangle and marks
 * work as pending; Update() compares the present state with the one stored after its last pass and
 * resizes only on a difference.
 */
#include "game/ui/TextSizer.h"

#include "engine/core/GameObject.h"

namespace game {

void TextSizer::Start() {
    Refresh();
}

// A text assigned after Start() needs another call, since Update() does nothing while _textMissing
// is set.
void TextSizer::Refresh() {
    _pending = true;
    engine::ui::Label* text = Text.Get();
    _textMissing = text == nullptr;
    if (ResizeTextObject) {
        _rect = text ? text->rectTransform() : nullptr;
    } else {
        _rect = GetComponent<engine::ui::RectTransform>();
    }
}

bool TextSizer::Controls(int axis) const {
    int mask = axis == 0 ? static_cast<int>(Mode::Horizontal) : static_cast<int>(Mode::Vertical);
    return (static_cast<int>(ControlAxes) & mask) != 0;
}

// On a free axis both bounds are the present inner size.
float TextSizer::Bound(int axis, bool upper) const {
    if (Controls(axis))
        return upper ? MaxSize[axis] : MinSize[axis];
    engine::ui::RectTransform* rect = _rect.Get();
    return rect ? rect->size()[axis] - Padding[axis] : 0;
}

float TextSizer::MinX() const {
    return Bound(0, false);
}
float TextSizer::MinY() const {
    return Bound(1, false);
}
float TextSizer::MaxX() const {
    return Bound(0, true);
}
float TextSizer::MaxY() const {
    return Bound(1, true);
}

void TextSizer::Update() {
    engine::ui::Label* text = Text.Get();
    engine::ui::RectTransform* rect = _rect.Get();
    if (_textMissing || !text || !rect)
        return;
    // Changes to Padding, MinSize or MaxSize alone go unnoticed here and need Refresh().
    if (!_pending && text->text == _lastText && rect->size() == _lastSize && ControlAxes == _lastAxes)
        return;
    // With a free horizontal axis this passes the rectangle's present inner width.
    engine::Vec2 preferred = text->GetPreferredSize(MaxX());
    const float minimum[2] = {MinX(), MinY()};
    const float maximum[2] = {MaxX(), MaxY()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Controls(axis))
            continue;
        // Padding comes after the clamp: a preferred 1200 with maximum 1000 and padding 20 gives
        // 1020.
        float size = engine::Mathf::Clamp(preferred[axis], minimum[axis], maximum[axis]) + Padding[axis];
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
    _lastText = text->text;
    // Read after resizing, so the sizer's own change does not trigger another pass.
    _lastSize = rect->size();
    _lastAxes = ControlAxes;
    _pending = false;
}

}  // namespace game
