#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Slots.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// The Bullet side of a PhysicsWorld: holds the Bullet world and a slot for
// every collider, body and joint in it, keeps the Bullet objects in step
// with the components and transforms, runs the step and collects contacts.
//
// Changes to components (adding, enabling, settings) only mark slots dirty;
// Flush() rebuilds what changed. Every entry point that reads or writes Bullet
// state flushes first, so a component always sees its own latest settings.
// Nothing here runs game code except ContactTracker's delivery after a step.
class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    static Simulation& Of(const ColliderSlot& slot) { return *slot.simulation; }
    static Simulation& Of(const BodySlot& slot) { return *slot.simulation; }
    static Simulation& Of(const JointSlot& slot) { return *slot.simulation; }

    // --- membership (from the components' OnEnable / OnDisable) ----------
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    void ColliderChanged(Collider& collider);
    void BodyChanged(Rigidbody& rigidbody);
    void JointChanged(Joint& joint);

    // --- state the components read and write ------------------------------
    Rigidbody* AttachedRigidbody(ColliderSlot& slot);
    // The built Bullet body of a component (flushed first); null without one.
    btRigidBody* BulletBody(Rigidbody& rigidbody);
    btTypedConstraint* BulletConstraint(Joint& joint);
    Vec3 CenterOfMass(Rigidbody& rigidbody);
    // The solid colliders the body is built of (flushed first).
    std::vector<const ColliderSlot*> SolidsOf(Rigidbody& rigidbody);
    void AddImpulse(Rigidbody& rigidbody, const Vec3& impulse, const Vec3& angularImpulse);
    void AddForce(Rigidbody& rigidbody, const Vec3& force, const Vec3& torque);

    // --- the step ----------------------------------------------------------
    // Builds what changed since the last flush.
    void Flush();
    // Flush, then brings Bullet's poses up to the transforms.
    void SyncTransforms();
    // Sync, forces, one Bullet step of dt, write-back, then contact delivery.
    void Step(float dt);
    // After a step Bullet's boxes are those from before it: queries refresh them once.
    void RefreshBoundsForQueries();

    // --- settings ------------------------------------------------------------
    Vec3 gravity() const { return _gravity; }
    void SetGravity(const Vec3& value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;

    btDiscreteDynamicsWorld& dynamicsWorld() { return *_dynamics; }
    // The collider a Bullet object stands for; for a body, its compound child.
    Collider* ColliderOf(const btCollisionObject& object, int childIndex) const;
    // Every collider a Bullet object stands for (a body's solid children).
    void CollidersOf(const btCollisionObject& object, std::vector<Collider*>& out) const;
    std::uint64_t SerialOf(const Collider& collider) const;
    // The collider's shape where Bullet holds it (after the last step or sync),
    // which is what the broadphase sees; its transform's pose when it is not built.
    ColliderGeometry PlacedGeometry(const Collider& collider) const;
    // The linear velocity of the body a Bullet object moves with, before the last step.
    Vec3 VelocityBeforeStep(const btCollisionObject& object) const;

private:
    struct PairFilter;

    void ResolveAttachment(ColliderSlot& slot);
    bool ChainChanged(const ColliderSlot& slot) const;
    void DetachFromBody(ColliderSlot& slot);
    void BuildOwnObject(ColliderSlot& slot);
    void RemoveOwnObject(ColliderSlot& slot);
    void RebuildBody(BodySlot& body);
    void RemoveBodyFromWorld(BodySlot& body);
    void RebuildJoint(JointSlot& joint);
    void RemoveConstraint(JointSlot& joint);
    void CheckForChanges();
    void SyncBody(BodySlot& body);
    // Notes where the body sits under its parent (see BodySlot::syncedParent).
    static void RecordPlacement(BodySlot& body);
    void SyncOwnObject(ColliderSlot& slot);
    void ApplyPendingForces();
    void WriteBack();
    int FilterGroup(int layer) const;
    int FilterMask(int layer) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<PairFilter> _pairFilter;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    ContactTracker _contacts;

    std::vector<std::unique_ptr<ColliderSlot>> _colliders;
    std::vector<std::unique_ptr<BodySlot>> _bodies;
    std::vector<std::unique_ptr<JointSlot>> _joints;
    std::uint64_t _nextSerial = 1;
    bool _dirty = false;             // some slot needs a rebuild
    bool _attachmentsDirty = false;  // a body joined or left: every collider looks again
    bool _boundsStale = false;
    Vec3 _gravity{0, -9.81f, 0};
    std::uint32_t _layerCollisions[32];
};

}  // namespace engine::detail
