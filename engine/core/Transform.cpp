/*
 * Computes world poses from a tree of local ones and edits that tree. Only the local pose is
 * authoritative: world setters convert their argument through the parent chain and store a local
 * value, while world getters compute on first read and keep the result. Keep() marks the path up
 * to the root when a value is stored, and Moved() follows those marks down to drop it, so code
 * that writes a local field or _parent must call Moved() afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Transform::SetLocalRotation(const Quat& value) {
    _localRotation = glm::normalize(value);
    Moved();
}

Vec3 Transform::localEulerAngles() const {
    return Quaternion::EulerAngles(_localRotation);
}
void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    _localRotation = Quaternion::Euler(degrees);
    Moved();
}

// Enters only the children whose mark says that something may be kept below. An unmarked child has
// nothing kept anywhere beneath it, so moving a subtree nobody has read costs next to nothing.
void Transform::ForgetKept() {
    _kept = 0;
    _keptBelow = false;
    for (Transform* child : _children) {
        if (child->_keptBelow)
            child->ForgetKept();
    }
}

void Transform::MarkChangedBelow() {
    for (Transform* node = this; node && !node->_changedBelow; node = node->_parent)
        node->_changedBelow = true;
}

// Const, since the getters fill the mutable cache. The walk can stop at a marked node because its
// parents are then marked too; ForgetKept() clears a mark only together with those beneath it.
void Transform::Keep(Kept value) const {
    _kept |= value;
    for (const Transform* node = this; node && !node->_keptBelow; node = node->_parent)
        node->_keptBelow = true;
}

namespace {

// translate · rotate · scale of a pose, written out column by column instead of
// two full 4×4 products: every entry the products leave non-zero is the same
// single rounding of rotation × scale (the translation's zeros come out +0,
// as glm::translate leaves them).
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Mat4 pose;
    for (int column = 0; column < 3; ++column)
        pose[column] = Vec4(turn[column] * scale[column], 0.0f);
    // Adding 0.0f is not idle: it turns a -0.0f coordinate into +0.0f and leaves other values as
    // they are.
    pose[3] = Vec4(position + Vec3(0.0f), 1.0f);
    return pose;
}

// parent × local for two matrices whose last rows are (0, 0, 0, 1), as every
// transform's are: the sums of the full product in its order, less the terms
// that last row makes zero. An entry can differ from the full product's only
// in the sign of a zero.
Mat4 AffineProduct(const Mat4& parent, const Mat4& local) {
    Mat4 product;
    for (int column = 0; column < 3; ++column) {
        product[column] =
            parent[0] * local[column][0] + parent[1] * local[column][1] + parent[2] * local[column][2];
        product[column][3] = 0.0f;
    }
    product[3] = parent[0] * local[3][0] + parent[1] * local[3][1] + parent[2] * local[3][2] + parent[3];
    return product;
}

}  // namespace

Mat4 Transform::localToWorldMatrix() const {
    if (_kept & kMatrix)
        return _worldMatrix;
    const Mat4 local = PoseMatrix(_localPosition, _localRotation, _localScale);
    _worldMatrix = _parent ? AffineProduct(_parent->localToWorldMatrix(), local) : local;
    Keep(kMatrix);
    return _worldMatrix;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    if (!_parent)
        return _localPosition;
    if (!(_kept & kPosition)) {
        // A root returns its local position above and keeps nothing. Here an unrotated parent at
        // (10, 0, 0) with scale 2 puts a child at local (1, 0, 0) at world x = 12.
        _worldPosition = _parent->TransformPoint(_localPosition);
        Keep(kPosition);
    }
    return _worldPosition;
}

void Transform::SetPosition(const Vec3& value) {
    // The inverse of position(): under that same parent, world x = 12 becomes (12 - 10) / 2 = 1.
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
    Moved();
}

Quat Transform::rotation() const {
    if (!_parent)
        return _localRotation;
    if (!(_kept & kRotation)) {
        _worldRotation = _parent->rotation() * _localRotation;
        Keep(kRotation);
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quat& value) {
    Quat normalized = glm::normalize(value);
    // World is parent × local, so local is inverse(parent) × world. The second normalize removes
    // the rounding of the product, which could otherwise build up over repeated sets.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * normalized) : normalized;
    Moved();
}

Vec3 Transform::eulerAngles() const {
    return Quaternion::EulerAngles(rotation());
}
void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vec3 Transform::lossyScale() const {
    if (!_parent)
        return _localScale;
    if (!(_kept & kScale)) {
        _worldScale = _parent->lossyScale() * _localScale;
        Keep(kScale);
    }
    return _worldScale;
}

void Transform::SetPositionAndRotation(const Vec3& newPosition, const Quat& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vec3 Transform::forward() const {
    return rotation() * Vector3::forward;
}
Vec3 Transform::right() const {
    return rotation() * Vector3::right;
}
Vec3 Transform::up() const {
    return rotation() * Vector3::up;
}
void Transform::SetForward(const Vec3& direction) {
    SetRotation(Quaternion::LookRotation(direction));
}

Vec3 Transform::TransformPoint(const Vec3& point) const {
    Vec3 local = _localRotation * (point * _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    Vec3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    Vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // A zero scale has flattened this axis and nothing can be recovered from it; 0 avoids a
    // division giving infinity or NaN.
    return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0,
            _localScale.y != 0 ? unrotated.y / _localScale.y : 0,
            _localScale.z != 0 ? unrotated.z / _localScale.z : 0};
}

Vec3 Transform::TransformDirection(const Vec3& direction) const {
    return rotation() * direction;
}
Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

Vec3 Transform::TransformVector(const Vec3& vector) const {
    Vec3 local = _localRotation * (vector * _localScale);
    return _parent ? _parent->TransformVector(local) : local;
}

Vec3 Transform::InverseTransformVector(const Vec3& vector) const {
    Vec3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    Vec3 unrotated = glm::inverse(_localRotation) * inParent;
    return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0,
            _localScale.y != 0 ? unrotated.y / _localScale.y : 0,
            _localScale.z != 0 ? unrotated.z / _localScale.z : 0};
}

void Transform::Translate(const Vec3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // TransformDirection() leaves scale out, so (0, 0, 1) moves the object one world unit
        // along its own z even at scale 5.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vec3& eulers, Space relativeTo) {
    Quat delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat delta = Quaternion::AngleAxis(degrees, axis);
    // The offset from the pivot is turned and added back: half a turn about y around (1, 0, 0)
    // carries x = 3 to 1 - 2 = -1.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vec3& worldPosition, const Vec3& worldUp) {
    Vec3 direction = worldPosition - position();
    // This is the squared length, so a target nearer than 1e-6 units counts as the same point: it
    // gives no direction to face, and the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->_parent)
        node = node->_parent;
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this, so a transform counts as its own child. SetParent() relies on that to refuse
    // an object as its own parent.
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent)
        return true;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Transform.SetParent: '" + _gameObject->name +
                   "' cannot become a child of its own descendant");
        return false;
    }
    // The world pose has to be read under the old parent, before the unlink below.
    bool wasActive = _gameObject->activeInHierarchy();
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    if (_parent)
        _parent->RemoveChild(this);
    _parent = newParent;
    if (_parent)
        _parent->_children.push_back(this);
    // Must come before world values are read again: those kept here and below belong to the old
    // parent, and the new parents do not carry the mark that would let a later move reach them.
    Moved();
    // The new parents learn of it even when this subtree was marked already.
    if (_parent)
        _parent->MarkChangedBelow();
    _gameObject->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scale has no world setter, so it is divided out per axis: world 6 under a parent scale
        // of 2 gives local 3. Where the parent scale is 0 no local value could restore it, and the
        // world scale is stored as it is.
        Vec3 parentScale = _parent ? _parent->lossyScale() : Vec3(1);
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
        Moved();
    }
    // Comes last, so that whatever reacts to the change finds the final parent and pose.
    _gameObject->OnHierarchyChanged(wasActive);
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[index];
}

Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole path. Siblings may share a name: for "a/b", a
    // first "a" with no "b" below it does not end the search, and the next "a" is tried.
    std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_gameObject->name != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the erase, when size() no longer counts this one: of three siblings, index 9
    // becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::DetachChildren() {
    // A copy, because each SetParent() erases the child from _children while the loop runs.
    auto children = _children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(_children, child);
}

}  // namespace engine
