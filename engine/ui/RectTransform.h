#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Rect.h"

namespace engine::ui {

// The layout rectangle of an interface element, beside its Transform.
// Units are the reference canvas's (a 1080x1920 screen at scale 1); y grows
// upwards, as in the element's local space.
//
// The element's pivot sits at anchoredPosition from its anchor reference
// point (the anchors' point in the parent's rectangle, weighted by the pivot
// when the anchors are apart). The Transform's localPosition is kept equal to
// that point: moving the Transform (a tween, a script) moves anchoredPosition
// by the same amount, and a resized parent moves the Transform so that
// anchoredPosition is kept.
class RectTransform : public Component {
public:
    // Own rectangle in local space: (0, 0) is the pivot.
    Rect rect() const;
    // Size in local units: the parent's size between the anchors plus sizeDelta.
    Vec2 size() const;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    Vec2 anchoredPosition() const;

    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    // Sets sizeDelta so that the size on one axis (0 = x, 1 = y) becomes value.
    void SetSizeWithCurrentAnchors(int axis, float value);

    // Anchors (0,0)-(1,1), no size delta, centred: fills the parent.
    void Stretch();
    // Anchors and pivot at the same point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {0, 0});

    // The parent's RectTransform, or null for a root element.
    RectTransform* parentRect() const;

    // Writes localPosition from anchoredPosition for this element and every
    // element below it; call after a parent changed size or after a reparent.
    void ApplyLayout();
    // What ApplyLayout would change, found through the Transforms' change
    // marks: elements moved directly since their last layout take their
    // anchoredPosition from where they are now, re-parented ones are laid out
    // with everything below them; the rest is left as it is, already right.
    // Clears the marks it looked at.
    void ApplyLayoutToChanged();
    // The four corners in world space (screen pixels for a root canvas),
    // bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    // The element's rectangle as an axis-aligned box in world space.
    Rect WorldRect() const;
    // A world point (screen pixels) in the element's local space, z ignored.
    Vec2 WorldToLocal(Vec2 worldPoint) const;
    bool ContainsWorldPoint(Vec2 worldPoint) const;

    void Awake() override;

private:
    Vec2 AnchorReference() const;
    void SyncFromTransform() const;
    void WriteLocalPosition();
    void LayoutChildren();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    // anchoredPosition and the localPosition last written for it; a differing
    // localPosition means something moved the Transform directly.
    mutable Vec2 _anchoredPosition{0, 0};
    mutable Vec2 _writtenLocal{0, 0};
    mutable bool _hasWritten = false;
    // The parent this element was last laid out under.
    const Transform* _laidOutUnder = nullptr;
    // The parent's RectTransform as last found, and what it was found for.
    mutable RectTransform* _parentRect = nullptr;
    mutable const Transform* _parentRectOf = nullptr;
    mutable std::uint64_t _parentRectStamp = 0;
};

}  // namespace engine::ui
