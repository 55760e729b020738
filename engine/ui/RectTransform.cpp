/*
 * Works out an element's rectangle from its parent's size, and keeps anchoredPosition and the
 * Transform's localPosition in step. SyncFromTransform carries direct moves of the Transform into
 * anchoredPosition; WriteLocalPosition goes the other way. The setters sync first, then change
 * their field, then write, and those that can alter the rectangle lay out the elements below too.
 * Sizes are not stored but computed up the chain of parents on request.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/StdCompat.h"
#include "engine/core/Transform.h"

namespace engine::ui {

namespace {

bool SameBits(float a, float b) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to itself when the bits match, so an
    // unchanged NaN is not written again.
    return compat::BitCast<std::uint32_t>(a) == compat::BitCast<std::uint32_t>(b);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent)
        return nullptr;
    const GameObject& owner = parent->gameObject();
    // The lookup is repeated when the element has another parent or the parent's component stamp
    // differs. A null result is kept in the same way.
    if (parent != _parentRectOf || owner.componentsStamp() != _parentRectStamp) {
        _parentRect = owner.GetComponent<RectTransform>();
        _parentRectOf = parent;
        _parentRectStamp = owner.componentsStamp();
    }
    return _parentRect;
}

Vec2 RectTransform::size() const {
    Vec2 parentSize{0, 0};
    if (RectTransform* parent = parentRect())
        parentSize = parent->size();
    // With a parent 1080 wide, anchors at 0 and 1 and a sizeDelta of -40, the width is 1040.
    // Without a parent rectangle the size is sizeDelta alone.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
    Vec2 extent = size();
    return Rect{-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent)
        return {0, 0};
    Rect area = parent->rect();
    // Anchors at 0 and 1 with pivot 0.5 weigh to 0.5; in a parent spanning -540 to 540 that is x =
    // 0.
    Vec2 weighted = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return Vec2{area.x, area.y} + weighted * Vec2{area.width, area.height};
}

void RectTransform::SyncFromTransform() const {
    Vec3 local = transform().localPosition();
    Vec2 current{local.x, local.y};
    if (!_hasWritten) {
        // A new element keeps where its Transform already was.
        _writtenLocal = current;
        _hasWritten = true;
        _anchoredPosition = current - AnchorReference();
        return;
    }
    if (current != _writtenLocal) {
        // Only the difference is added: if 10 was written and the Transform is now at 15,
        // anchoredPosition grows by 5.
        _anchoredPosition += current - _writtenLocal;
        _writtenLocal = current;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return _anchoredPosition;
}

void RectTransform::WriteLocalPosition() {
    // Picks up a direct move before the target is computed; otherwise the write below would undo
    // it.
    SyncFromTransform();
    Vec2 target = AnchorReference() + _anchoredPosition;
    Vec3 local = transform().localPosition();
    // Writing the same value would only make everything below forget its world pose.
    if (!SameBits(local.x, target.x) || !SameBits(local.y, target.y))
        transform().SetLocalPosition({target.x, target.y, local.z});
    // Recording the target keeps this write from being taken for a direct move at the next sync.
    _writtenLocal = target;
    _laidOutUnder = transform().parent();
}

void RectTransform::LayoutChildren() {
    for (Transform* child : transform().children()) {
        // A child without a RectTransform ends the walk, so elements beneath it are not reached
        // from here.
        if (auto* element = child->gameObject().GetComponent<RectTransform>())
            element->ApplyLayout();
    }
}

void RectTransform::ApplyLayout() {
    WriteLocalPosition();
    LayoutChildren();
}

void RectTransform::ApplyLayoutToChanged() {
    Transform& node = transform();
    if (node.poseChanged()) {
        // A new parent may mean a new size, and so new places below.
        if (node.parent() != _laidOutUnder) {
            ApplyLayout();
        } else {
            // The children's places are relative to this element and its size is unchanged, so
            // they need no new layout.
            WriteLocalPosition();
        }
        // Cleared after the write, so that a mark raised by the write itself does not stay for the
        // next pass.
        node.ClearPoseChanged();
    }
    for (Transform* child : node.children()) {
        if (!child->changedBelow())
            continue;
        if (auto* element = child->gameObject().GetComponent<RectTransform>())
            element->ApplyLayoutToChanged();
    }
    node.ClearChangedBelow();
}

void RectTransform::Awake() {
    WriteLocalPosition();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAnchors(value, _anchorMax);
}
void RectTransform::SetAnchorMax(Vec2 value) {
    SetAnchors(_anchorMin, value);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must come before the anchors change: the first sync derives anchoredPosition from the
    // anchors in force, and the position should be measured against the old ones.
    SyncFromTransform();
    _anchorMin = min;
    _anchorMax = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 value) {
    SyncFromTransform();
    _pivot = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    SyncFromTransform();
    _sizeDelta = value;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Without this sync, the one inside WriteLocalPosition would add a pending direct move to the
    // new value, or on first use replace it.
    SyncFromTransform();
    _anchoredPosition = value;
    // Moving changes neither size nor pivot, so the elements below keep their local positions.
    WriteLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    Vec2 parentSize{0, 0};
    if (RectTransform* parent = parentRect())
        parentSize = parent->size();
    Vec2 delta = _sizeDelta;
    // In a parent 1000 wide with anchors at 0.25 and 0.75 the anchors give 500, so a wanted 600
    // needs a delta of 100.
    delta[axis] = value - parentSize[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    // Settles the first-use state, or the sync inside ApplyLayout would overwrite the zero
    // position set below.
    SyncFromTransform();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    ApplyLayout();
}

void RectTransform::Place(Vec2 anchor, Vec2 extent, Vec2 position) {
    SyncFromTransform();
    _anchorMin = anchor;
    _anchorMax = anchor;
    // The pivot follows the anchor: with (1, 1) and position (-20, -20) the top right corner sits
    // 20 units inside the parent's.
    _pivot = anchor;
    _sizeDelta = extent;
    _anchoredPosition = position;
    ApplyLayout();
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    Rect area = rect();
    Mat4 toWorld = transform().localToWorldMatrix();
    const Vec2 local[4] = {
        {area.x, area.y}, {area.x, area.yMax()}, {area.xMax(), area.yMax()}, {area.xMax(), area.y}};
    for (int corner = 0; corner < 4; ++corner) {
        corners[corner] = Vec3(toWorld * Vec4(local[corner].x, local[corner].y, 0, 1));
    }
}

Rect RectTransform::WorldRect() const {
    Vec3 corners[4];
    GetWorldCorners(corners);
    Vec2 low{corners[0].x, corners[0].y};
    Vec2 high = low;
    // Taking the extremes of the corners means a rotated element gets a box larger than itself.
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2{corner.x, corner.y});
        high = glm::max(high, Vec2{corner.x, corner.y});
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 worldPoint) const {
    Vec4 local = transform().worldToLocalMatrix() * Vec4(worldPoint.x, worldPoint.y, 0, 1);
    return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
    // Tested in local space, so a rotated element is hit by its true shape and not by its
    // WorldRect box.
    return rect().Contains(WorldToLocal(worldPoint));
}

}  // namespace engine::ui
