#pragma once

#include "engine/core/MathUtil.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, as seen by the receiving component:
// the point lies on the other collider's surface and the normal points from
// the other collider towards this one.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive about the other side of a contact.
// Valid for the duration of the call only. An exit carries no contacts.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null for static scenery
    GameObject* gameObject = nullptr;  // the other body's object, or the other collider's without a body
    Transform* transform = nullptr;    // that object's transform
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, taken before the step that
    // produced the contact (metres per second).
    Vec3 relativeVelocity{0, 0, 0};
    // Total impulse the contact applied to this side in the step (newton-seconds).
    Vec3 impulse{0, 0, 0};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
