#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

// The physics world's bookkeeping for each collider, body and joint it holds:
// the Bullet objects built for it and what they were built from.
namespace engine {
class Collider;
class Joint;
class Transform;
}  // namespace engine

namespace engine::detail {

class Simulation;
struct BodySlot;
struct JointSlot;

// Tag kept in every Bullet object's user index, telling what its user pointer is.
enum class ObjectKind : int { Body = 1, Collider = 2 };

inline bool IsBodyObject(const btCollisionObject& object) {
    return object.getUserIndex() == static_cast<int>(ObjectKind::Body);
}

// A collider's frame relative to its body's frame (position and rotation of
// the body, no scale), with the scale that applies to its shape.
struct Placement {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool operator==(const Placement&) const = default;
};

struct ColliderSlot {
    Simulation* simulation = nullptr;
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    BodySlot* body = nullptr;  // the body it moves with; null for static scenery
    // The transforms from the collider's up to (not including) its body's, or
    // to the root for scenery: a change tells that the hierarchy moved.
    std::vector<const Transform*> chain;
    bool attachmentKnown = false;
    bool shapeDirty = true;                   // the Bullet shape must be rebuilt
    std::unique_ptr<btCollisionShape> shape;  // own object's shape, or the body's compound child
    // Scenery and triggers have an object of their own.
    std::unique_ptr<btCollisionObject> object;
    bool builtAsTrigger = false;
    int layer = 0;                 // of the own object, as added
    Vec3 syncedPosition{0, 0, 0};  // own object's collider pose as Bullet holds it
    Quat syncedRotation{1, 0, 0, 0};
    Vec3 syncedScale{1, 1, 1};
    Placement placement;  // compound child: its frame in the body, as built
};

struct BodySlot {
    Simulation* simulation = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> noShape;  // stands in while the body has no solid collider
    std::vector<ColliderSlot*> attached;        // every collider that moves with it
    std::vector<ColliderSlot*> solids;          // the compound's children, in order (null: left since)
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;  // alongside solids
    std::vector<JointSlot*> joints;                              // joints that hold it, on either side
    bool dirty = true;
    bool kinematic = false;  // as built
    int layer = 0;           // as added
    Vec3 scale{1, 1, 1};     // the object's lossy scale, as built
    Vec3 centerOfMass{0, 0, 0};
    // The object pose Bullet holds (after a build, a sync or a write-back).
    Vec3 syncedPosition{0, 0, 0};
    Quat syncedRotation{1, 0, 0, 0};
    // Its place under its parent then: a later move that leaves it unchanged
    // came from the parent (compared, never followed).
    const Transform* syncedParent = nullptr;
    Vec3 syncedLocalPosition{0, 0, 0};
    Quat syncedLocalRotation{1, 0, 0, 0};
    Pose previous;  // before the last step
    Pose current;   // after the last step
    Vec3 pendingForce{0, 0, 0};
    Vec3 pendingTorque{0, 0, 0};
    Vec3 pendingImpulse{0, 0, 0};
    Vec3 pendingAngularImpulse{0, 0, 0};
    Vec3 velocityBeforeStep{0, 0, 0};
};

struct JointSlot {
    Simulation* simulation = nullptr;
    Joint* joint = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    bool inWorld = false;
    bool dirty = true;
    BodySlot* ownBody = nullptr;        // as built
    BodySlot* connectedBody = nullptr;  // as built; null for the world
    // The rest pose: the joint frame in its own object's frame and in the
    // connected object's (or the world's), fixed when first built.
    bool restKnown = false;
    const Rigidbody* restConnected = nullptr;
    btTransform ownFrame = btTransform::getIdentity();
    btTransform connectedFrame = btTransform::getIdentity();
};

}  // namespace engine::detail
