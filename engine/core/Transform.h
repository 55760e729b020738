#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of a game object, and its place in the
// hierarchy. Every game object has exactly one; it dies with its object.
// World values (matrix, position, rotation, scale) are computed from the
// parents when first read and kept until this transform or one above it
// changes; the kept value is the one the computation gives, bit for bit.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

    GameObject& gameObject() const { return *_gameObject; }

    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& value) {
        _localPosition = value;
        Moved();
    }
    Quat localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& value);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(const Vec3& value) {
        _localScale = value;
        Moved();
    }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    void SetPosition(const Vec3& value);
    Quat rotation() const;
    void SetRotation(const Quat& value);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    // Product of the scales up the hierarchy (rotation ignored).
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    // Turns the object so that its forward is along the given direction.
    void SetForward(const Vec3& direction);

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 InverseTransformPoint(const Vec3& point) const;
    // Rotates a direction; scale does not apply.
    Vec3 TransformDirection(const Vec3& direction) const;
    Vec3 InverseTransformDirection(const Vec3& direction) const;
    // Rotates and scales a vector; position does not apply.
    Vec3 TransformVector(const Vec3& vector) const;
    Vec3 InverseTransformVector(const Vec3& vector) const;

    void Translate(const Vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vec3& eulers, Space relativeTo = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPosition, const Vec3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vec3& worldUp = Vector3::up);

    Transform* parent() const { return _parent; }
    Transform& root();
    // With worldPositionStays the world pose is kept; otherwise the local one.
    // Refuses (and returns false) to make an object its own ancestor.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    // Change marks, for a watcher that only looks again at what moved (the
    // interface layout): poseChanged is set whenever the local pose or the
    // parent changes, changedBelow on this transform and every one above it
    // as well. Only the watcher clears them, children before parents.
    bool poseChanged() const { return _poseChanged; }
    bool changedBelow() const { return _changedBelow; }
    void ClearPoseChanged() { _poseChanged = false; }
    void ClearChangedBelow() { _changedBelow = false; }

private:
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* child);

    // The world values this transform keeps (bits of _kept).
    enum Kept : std::uint8_t { kMatrix = 1, kPosition = 2, kRotation = 4, kScale = 8 };
    // The local pose or the parent changed: forget what this transform and
    // every one below it keeps.
    void Moved() {
        if (_keptBelow)
            ForgetKept();
        _poseChanged = true;
        if (!_changedBelow)
            MarkChangedBelow();
    }
    void MarkChangedBelow();
    void ForgetKept();
    // Records that value is kept here, so a later move of a parent reaches it.
    void Keep(Kept value) const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    mutable Mat4 _worldMatrix{1.0f};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable Vec3 _worldPosition{0, 0, 0};
    mutable Vec3 _worldScale{1, 1, 1};
    mutable std::uint8_t _kept = 0;
    // This transform or one below it may keep a value; every parent of one
    // that does has this set too, so a move stops where nothing is kept.
    mutable bool _keptBelow = false;
    bool _poseChanged = true;
    bool _changedBelow = true;
};

}  // namespace engine
