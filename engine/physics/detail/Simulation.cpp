/*
 * Keeps a Bullet dynamics world in agreement with the engine's colliders, rigidbodies and joints,
 * and carries the simulated poses back to their transforms. Registration and change notices mark
 * slots dirty; Flush later rebuilds attachments, colliders, bodies and joints, in that order. A
 * solid collider at or below a registered rigidbody becomes a child of that body's compound, while
 * triggers and colliders without a body get a collision object of their own. Step syncs transforms
 * into Bullet, applies queued forces, simulates, writes poses back and then delivers contact
 * messages. Bullet objects point back to their slots through user pointers, so a slot must outlive
 * its Bullet object.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/ConstraintFactory.h"
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Bullet multiplies the two sides' friction: sqrt(0.6) on both sides meets at 0.6.
constexpr float DefaultFriction = 0.7745967f;
constexpr int SolverIterations = 10;

// Bullet damps by v *= (1 - d)^dt; a drag of k per second means d = 1 - e^-k.
float BulletDamping(float drag) {
    // A drag of 1 gives d = 1 - e^-1 = 0.632; over a step of 0.02 s Bullet then keeps 0.368^0.02 =
    // 0.98 of the speed. Zero or negative drag means no damping.
    return drag <= 0 ? 0.0f : std::clamp(1.0f - Mathf::Exp(-drag), 0.0f, 1.0f);
}

// Bullet multiplies motion along an axis by its factor, so a frozen axis gets 0 and a free one 1.
btVector3 FactorsOf(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                    RigidbodyConstraints z) {
    return {HasFlag(constraints, x) ? 0.0f : 1.0f, HasFlag(constraints, y) ? 0.0f : 1.0f,
            HasFlag(constraints, z) ? 0.0f : 1.0f};
}

// Counts the ancestors: a root has depth 0, its child 1. WriteBack sorts by this to reach parents
// before children.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.parent(); node; node = node->parent())
        ++depth;
    return depth;
}

// A standing character's limbs: kinematic, no collider on, no joint at work.
// Their pose and scale matter to nothing until one of those changes, which
// rebuilds them from their transform.
bool IsIdle(const BodySlot& body) {
    // A joint between two kinematic bodies stays in the list with inWorld false, so the list being
    // non-empty does not by itself make a body busy.
    return body.kinematic && body.solids.empty() &&
           std::none_of(body.joints.begin(), body.joints.end(),
                        [](const JointSlot* joint) { return joint->inWorld; });
}

// The frame of a collider's object relative to its body's object (body rotation
// frame, body scale applied), composed from the local poses in between so that
// moving the body never changes it.
Placement PlacementIn(const Transform& colliderTransform, const Transform& bodyTransform,
                      const Vec3& bodyScale) {
    // Climbs from the collider towards the body, wrapping the result in one more local pose each
    // time. With no rotation, a collider at (1,0,0) under a node at (0,3,0) with scale 2 becomes
    // (0,3,0) + 2 * (1,0,0) = (2,3,0); a body scale of 2 then makes it (4,6,0). For a collider on
    // the body's own object the loop does not run and just the body scale is applied. Scales
    // multiply per axis, so no shear is represented.
    Placement placement;
    for (const Transform* node = &colliderTransform; node && node != &bodyTransform; node = node->parent()) {
        placement.position =
            node->localPosition() + node->localRotation() * (node->localScale() * placement.position);
        placement.rotation = node->localRotation() * placement.rotation;
        placement.scale = node->localScale() * placement.scale;
    }
    placement.position *= bodyScale;
    placement.scale *= bodyScale;
    return placement;
}

// The pose of a collider's shape centre in the world, and its object's scale.
void ShapePose(const Collider& collider, Vec3& position, Quat& rotation, Vec3& scale) {
    // The centre is scaled before it is turned, because the scale belongs to the object's own
    // axes. BuildOwnObject and SyncOwnObject both take the synced pose from here, which is what
    // lets them be compared for exact equality.
    const Transform& placement = collider.transform();
    rotation = placement.rotation();
    scale = placement.lossyScale();
    position = placement.position() + rotation * (scale * collider.Shape().center);
}

struct PairSide {
    const BodySlot* body = nullptr;
    bool trigger = false;
    bool hasShape = true;
};

// The user index tells which slot type the untyped user pointer holds, so it has to be checked
// before the cast. A body object is reported as no trigger because RebuildBody leaves triggers out
// of the compound. A trigger's own object still names its body, which the filter needs to
// recognise parts of one body.
PairSide SideOf(const btCollisionObject& object) {
    if (IsBodyObject(object)) {
        const auto* body = static_cast<const BodySlot*>(object.getUserPointer());
        return {body, false, !body->solids.empty()};
    }
    const auto* collider = static_cast<const ColliderSlot*>(object.getUserPointer());
    return {collider->body, collider->builtAsTrigger, true};
}

}  // namespace

// Which pairs the broadphase lets through: layers that collide, never two parts
// of one body, triggers only with a body on one side (kinematic counts), and
// solid pairs only with a dynamic body on one side.
struct Simulation::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        // Each side's group bit must be present in the other side's mask. Layer 3, for example,
        // has group bit 8, and the other object's mask must contain that bit, and the reverse.
        if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
            return false;
        }
        const PairSide a = SideOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const PairSide b = SideOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a.hasShape || !b.hasShape)
            return false;
        // Keeps a trigger on a body from meeting that same body's compound, which it would
        // otherwise overlap for as long as both exist.
        if (a.body && a.body == b.body)
            return false;
        if (a.trigger || b.trigger)
            return a.body || b.body;
        // A kinematic platform and static scenery give no pair, since neither can be pushed; the
        // same platform and a dynamic crate do.
        return (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
    }
};

// The world borrows the dispatcher, broadphase, solver and configuration by raw pointer, and the
// pair cache borrows the filter, so these must outlive the world.
Simulation::Simulation() {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _pairFilter = std::make_unique<PairFilter>();
    _dynamics = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _configuration.get());
    _dynamics->setGravity(ToBullet(_gravity));
    // Bullet now refreshes the boxes of active objects only. A sleeping object moved by code needs
    // updateSingleAabb, which SyncOwnObject calls.
    _dynamics->setForceUpdateAllAabbs(false);
    _dynamics->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    // A fixed order and count of solver passes keeps runs bit-identical.
    btContactSolverInfo& solver = _dynamics->getSolverInfo();
    solver.m_numIterations = SolverIterations;
    solver.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
    // Overlaps are pushed apart by position only, never by added speed: bodies
    // resting on a platform that starts to fall stay on it instead of drifting off.
    solver.m_splitImpulse = true;
    // Bullet counts an overlap as a negative distance, so a threshold of zero brings even the
    // shallowest overlap under split impulse.
    solver.m_splitImpulsePenetrationThreshold = 0;
    std::fill(std::begin(_layerCollisions), std::end(_layerCollisions), LayerMask::AllLayers);
}

// Joints go first because a constraint refers to its bodies, and removing one also edits the
// bodies' joint lists. The components can live on, so their slot pointers are cleared; a later
// change notice from them then finds no slot and does nothing.
Simulation::~Simulation() {
    for (auto& joint : _joints) {
        RemoveConstraint(*joint);
        joint->joint->_slot = nullptr;
    }
    for (auto& body : _bodies) {
        if (body->body && !body->kinematic) {
            // The live velocity exists in Bullet alone until now. Saved on the component, it is
            // where RebuildBody starts if the rigidbody is registered again.
            body->rigidbody->_velocity = FromBullet(body->body->getLinearVelocity());
            body->rigidbody->_angularVelocity = FromBullet(body->body->getAngularVelocity());
        }
        RemoveBodyFromWorld(*body);
        body->rigidbody->_slot = nullptr;
    }
    for (auto& collider : _colliders) {
        RemoveOwnObject(*collider);
        collider->collider->_slot = nullptr;
    }
    _joints.clear();
    _bodies.clear();
    _colliders.clear();
}

// --- membership -----------------------------------------------------------------

void Simulation::Register(Collider& collider) {
    if (collider._slot)
        return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->simulation = this;
    slot->collider = &collider;
    // Colliders, bodies and joints draw from one counter, so a serial also tells the order of
    // joining within each kind.
    slot->serial = _nextSerial++;
    collider._slot = slot.get();
    _colliders.push_back(std::move(slot));
    _dirty = true;
}

// The order matters: the contacts are forgotten while the serial can still be read, the body drops
// its pointers to the slot, the Bullet object leaves the world, and the slot is freed last. The
// body's compound is rebuilt at the next Flush, not here.
void Simulation::Unregister(Collider& collider) {
    ColliderSlot* slot = collider._slot;
    if (!slot)
        return;
    _contacts.Forget(slot->serial);
    DetachFromBody(*slot);
    RemoveOwnObject(*slot);
    collider._slot = nullptr;
    std::erase_if(_colliders, [slot](const auto& owned) { return owned.get() == slot; });
}

void Simulation::Register(Rigidbody& rigidbody) {
    if (rigidbody._slot)
        return;
    auto slot = std::make_unique<BodySlot>();
    slot->simulation = this;
    slot->rigidbody = &rigidbody;
    slot->serial = _nextSerial++;
    // Bullet needs a shape on every body; this empty one serves while the body has no solid
    // collider, for example when it just anchors a joint.
    slot->noShape = std::make_unique<btEmptyShape>();
    rigidbody._slot = slot.get();
    _bodies.push_back(std::move(slot));
    // The new body may lie between some collider and the body it had until now, or above one that
    // had none, so the attachments are all looked up again.
    _attachmentsDirty = true;
    _dirty = true;
}

void Simulation::Unregister(Rigidbody& rigidbody) {
    BodySlot* slot = rigidbody._slot;
    if (!slot)
        return;
    // A copy, because RemoveConstraint erases the joint from slot->joints while this loop runs.
    const std::vector<JointSlot*> joints = slot->joints;
    for (JointSlot* joint : joints) {
        RemoveConstraint(*joint);
        joint->dirty = true;
    }
    if (slot->body && !slot->kinematic) {
        rigidbody._velocity = FromBullet(slot->body->getLinearVelocity());
        rigidbody._angularVelocity = FromBullet(slot->body->getAngularVelocity());
    }
    RemoveBodyFromWorld(*slot);
    // These colliders point to a slot that is about to be freed. Their shapes are marked dirty
    // here because ResolveAttachment does so on a change of body only: with body already null and
    // no other body found it would see no change, and the collider would get no object of its own.
    for (ColliderSlot* collider : slot->attached) {
        collider->body = nullptr;
        collider->attachmentKnown = false;
        collider->shapeDirty = true;
    }
    rigidbody._slot = nullptr;
    std::erase_if(_bodies, [slot](const auto& owned) { return owned.get() == slot; });
    _attachmentsDirty = true;
    _dirty = true;
}

void Simulation::Register(Joint& joint) {
    if (joint._slot)
        return;
    auto slot = std::make_unique<JointSlot>();
    slot->simulation = this;
    slot->joint = &joint;
    slot->serial = _nextSerial++;
    joint._slot = slot.get();
    _joints.push_back(std::move(slot));
    _dirty = true;
}

void Simulation::Unregister(Joint& joint) {
    JointSlot* slot = joint._slot;
    if (!slot)
        return;
    RemoveConstraint(*slot);
    joint._slot = nullptr;
    std::erase_if(_joints, [slot](const auto& owned) { return owned.get() == slot; });
}

// The body is marked as well as the shape, because a solid collider that turns into a trigger has
// to leave the compound. Flush's trigger branch builds the separate object but does not mark the
// body.
void Simulation::ColliderChanged(Collider& collider) {
    if (!collider._slot)
        return;
    collider._slot->shapeDirty = true;
    if (collider._slot->body)
        collider._slot->body->dirty = true;
    _dirty = true;
}

void Simulation::BodyChanged(Rigidbody& rigidbody) {
    if (!rigidbody._slot)
        return;
    rigidbody._slot->dirty = true;
    _dirty = true;
}

void Simulation::JointChanged(Joint& joint) {
    if (!joint._slot)
        return;
    joint._slot->dirty = true;
    _dirty = true;
}

// --- what components read and write -------------------------------------------------

Rigidbody* Simulation::AttachedRigidbody(ColliderSlot& slot) {
    if (!slot.attachmentKnown)
        Flush();
    return slot.body ? slot.body->rigidbody : nullptr;
}

// The pointer is good until the body is next rebuilt, which replaces the btRigidBody. A change of
// shape, mass or layer can cause that, so callers should ask again rather than keep it.
btRigidBody* Simulation::BulletBody(Rigidbody& rigidbody) {
    Flush();
    return rigidbody._slot ? rigidbody._slot->body.get() : nullptr;
}

// Null also for a joint that exists but has nothing to solve, such as one between two kinematic
// bodies.
btTypedConstraint* Simulation::BulletConstraint(Joint& joint) {
    Flush();
    return joint._slot && joint._slot->inWorld ? joint._slot->constraint.get() : nullptr;
}

Vec3 Simulation::CenterOfMass(Rigidbody& rigidbody) {
    Flush();
    return rigidbody._slot ? rigidbody._slot->centerOfMass : Vec3(0);
}

std::vector<const ColliderSlot*> Simulation::SolidsOf(Rigidbody& rigidbody) {
    Flush();
    std::vector<const ColliderSlot*> solids;
    if (!rigidbody._slot)
        return solids;
    for (const ColliderSlot* solid : rigidbody._slot->solids) {
        if (solid)
            solids.push_back(solid);
    }
    return solids;
}

// Adds to a sum that ApplyPendingForces hands to Bullet in the next Step, so several calls before
// one step combine. Waiting also means that a rebuild of the body in between does not lose the
// impulse.
void Simulation::AddImpulse(Rigidbody& rigidbody, const Vec3& impulse, const Vec3& angularImpulse) {
    if (!rigidbody._slot)
        return;
    rigidbody._slot->pendingImpulse += impulse;
    rigidbody._slot->pendingAngularImpulse += angularImpulse;
}

// Unlike an impulse, the summed force acts over the length of the next step: its change of
// velocity is force * dt / mass.
void Simulation::AddForce(Rigidbody& rigidbody, const Vec3& force, const Vec3& torque) {
    if (!rigidbody._slot)
        return;
    rigidbody._slot->pendingForce += force;
    rigidbody._slot->pendingTorque += torque;
}

// RebuildBody adds compound children and solids together, so Bullet's child index is also the
// index into solids. With a single solid the index is ignored; with three, an index of -1 names no
// collider and gives null. A collider detached since the last rebuild gives null too.
Collider* Simulation::ColliderOf(const btCollisionObject& object, int childIndex) const {
    if (IsBodyObject(object)) {
        const auto* body = static_cast<const BodySlot*>(object.getUserPointer());
        const ColliderSlot* child = nullptr;
        if (body->solids.size() == 1) {
            child = body->solids[0];
        } else if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size())) {
            child = body->solids[static_cast<std::size_t>(childIndex)];
        }
        return child ? child->collider : nullptr;
    }
    return static_cast<const ColliderSlot*>(object.getUserPointer())->collider;
}

// A compound has one broadphase box for all its parts, so a query that finds the body must look at
// each solid by itself.
void Simulation::CollidersOf(const btCollisionObject& object, std::vector<Collider*>& out) const {
    if (IsBodyObject(object)) {
        for (const ColliderSlot* child : static_cast<const BodySlot*>(object.getUserPointer())->solids) {
            if (child)
                out.push_back(child->collider);
        }
        return;
    }
    out.push_back(static_cast<const ColliderSlot*>(object.getUserPointer())->collider);
}

std::uint64_t Simulation::SerialOf(const Collider& collider) const {
    return collider._slot ? collider._slot->serial : 0;
}

// Answers from the pose Bullet holds where there is one: the collider's own object first, then its
// body, and the transform as the last resort. This keeps exact shape answers in line with the
// candidates that Bullet's broadphase finds.
ColliderGeometry Simulation::PlacedGeometry(const Collider& collider) const {
    const ColliderSlot* slot = collider._slot;
    LocalShape shape = collider.Shape();
    if (slot && slot->object) {
        shape.center = Vec3(0);  // the synced pose is the shape's centre already
        return ColliderGeometry::Place(shape, slot->syncedPosition, slot->syncedRotation, slot->syncedScale);
    }
    if (slot && slot->body && slot->body->body) {
        const btTransform& pose = slot->body->body->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        // Bullet's origin is the centre of mass, so the object's origin is found by stepping back
        // from it. With a centre of mass at (0,1,0), no rotation and Bullet at (0,5,0), the object
        // stands at (0,4,0).
        const Vec3 origin = FromBullet(pose.getOrigin()) - rotation * slot->body->centerOfMass;
        const Placement& frame = slot->placement;
        return ColliderGeometry::Place(shape, origin + rotation * frame.position, rotation * frame.rotation,
                                       frame.scale);
    }
    return collider.WorldGeometry();
}

// A trigger on a body reports that body's velocity; scenery has no body and reports zero.
Vec3 Simulation::VelocityBeforeStep(const btCollisionObject& object) const {
    const BodySlot* body = IsBodyObject(object)
                               ? static_cast<const BodySlot*>(object.getUserPointer())
                               : static_cast<const ColliderSlot*>(object.getUserPointer())->body;
    return body ? body->velocityBeforeStep : Vec3(0);
}

// --- building -------------------------------------------------------------------------

void Simulation::Flush() {
    if (!_dirty && !_attachmentsDirty)
        return;
    if (_attachmentsDirty) {
        for (auto& collider : _colliders)
            collider->attachmentKnown = false;
        _attachmentsDirty = false;
    }
    // Cleared before the work, as DetachFromBody can set it again during this pass. The bodies it
    // marks are still rebuilt below, so the flag then costs just one pass that finds nothing to
    // do.
    _dirty = false;
    for (auto& collider : _colliders) {
        if (!collider->attachmentKnown)
            ResolveAttachment(*collider);
    }
    for (auto& collider : _colliders) {
        if (!collider->shapeDirty)
            continue;
        collider->shapeDirty = false;
        // A solid collider with a body lives in the compound, so any object left from its time as
        // a trigger or as scenery is removed. Bodies are rebuilt after this loop because it can
        // mark them dirty.
        if (collider->body && !collider->collider->isTrigger()) {
            RemoveOwnObject(*collider);
            collider->body->dirty = true;
        } else {
            BuildOwnObject(*collider);
        }
    }
    for (auto& body : _bodies) {
        if (body->dirty)
            RebuildBody(*body);
    }
    // RebuildBody takes its joints apart and marks them dirty, so this loop must come last to put
    // them back within the same Flush.
    for (auto& joint : _joints) {
        if (joint->dirty)
            RebuildJoint(*joint);
    }
}

// The nearest registered rigidbody wins, starting at the collider's own object; one without a slot
// is passed over and the search goes on upwards. The transforms passed are kept in chain for
// ChainChanged. For a collider on a hand, under an arm without a body, under a torso with one,
// chain holds hand and arm.
void Simulation::ResolveAttachment(ColliderSlot& slot) {
    BodySlot* found = nullptr;
    slot.chain.clear();
    for (const Transform* node = &slot.collider->transform(); node; node = node->parent()) {
        const Rigidbody* rigidbody = node->gameObject().GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->_slot) {
            found = rigidbody->_slot;
            break;
        }
        slot.chain.push_back(node);
    }
    if (found != slot.body) {
        DetachFromBody(slot);
        if (found) {
            slot.body = found;
            found->attached.push_back(&slot);
            // Serial order makes the order of compound children, and so the simulation,
            // independent of the order in which attachments were found.
            std::sort(found->attached.begin(), found->attached.end(),
                      [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial < b->serial; });
            found->dirty = true;
        }
        // A new owner decides between compound child, kinematic object and static object, so the
        // collider must be built again.
        slot.shapeDirty = true;
    }
    slot.attachmentKnown = true;
}

// Walks the present parents beside the recorded chain and compares pointers, which is cheaper than
// looking for a Rigidbody on each object again. The recorded transforms are not dereferenced.
bool Simulation::ChainChanged(const ColliderSlot& slot) const {
    const Transform* node = &slot.collider->transform();
    for (const Transform* expected : slot.chain) {
        // If the hierarchy became shorter, node is null here and differs from the recorded entry,
        // so the function returns before node->parent() is reached.
        if (node != expected)
            return true;
        node = node->parent();
    }
    // After the chain must come the body's transform, or nothing at all for a collider without a
    // body. This catches an object moved under a new parent with its lower part unchanged.
    const Transform* end = slot.body ? &slot.body->rigidbody->transform() : nullptr;
    return node != end;
}

// The entry in solids is set to null rather than erased, because erasing would shift the later
// entries and Bullet's child indices would then name the wrong colliders.
void Simulation::DetachFromBody(ColliderSlot& slot) {
    BodySlot* body = slot.body;
    if (!body)
        return;
    std::erase(body->attached, &slot);
    // The compound keeps its child until the body is rebuilt; contacts with it now name no collider.
    std::replace(body->solids.begin(), body->solids.end(), &slot, static_cast<ColliderSlot*>(nullptr));
    body->dirty = true;
    slot.body = nullptr;
    _dirty = true;
}

void Simulation::BuildOwnObject(ColliderSlot& slot) {
    RemoveOwnObject(slot);
    const Collider& collider = *slot.collider;
    const ColliderGeometry geometry = collider.WorldGeometry();
    slot.shape = BuildShape(geometry);
    // A hull without a shape ends up with no object: it takes part in no contact until it changes
    // and is built again.
    if (!slot.shape)
        return;
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.get());
    slot.object->setWorldTransform(ToBullet(geometry.position, geometry.rotation));
    slot.object->setFriction(DefaultFriction);
    // An attached collider reaches this point as a trigger only, since Flush sends attached solids
    // to the compound. It follows its body, so Bullet treats it as kinematic; without a body it is
    // scenery.
    int flags = slot.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    slot.builtAsTrigger = collider.isTrigger();
    if (slot.builtAsTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    slot.object->setCollisionFlags(flags);
    slot.object->setUserPointer(&slot);
    slot.object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    slot.layer = collider.gameObject().layer;
    // Adding the object can run the pair filter at once, and the filter reads the user pointer,
    // the user index and builtAsTrigger. These must be set before this call.
    _dynamics->addCollisionObject(slot.object.get(), FilterGroup(slot.layer), FilterMask(slot.layer));
    // Scenery only moves when code moves it (then its box is refreshed by hand).
    slot.object->forceActivationState(slot.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    ShapePose(collider, slot.syncedPosition, slot.syncedRotation, slot.syncedScale);
}

// The object leaves the world before it is freed, and its shape goes last because the object
// points to it.
void Simulation::RemoveOwnObject(ColliderSlot& slot) {
    if (slot.object) {
        _dynamics->removeCollisionObject(slot.object.get());
        slot.object.reset();
    }
    slot.shape.reset();
}

// Constraints on the body must already be gone, as they refer to it; callers remove them first.
// The attached list survives, since a rebuild starts from it, while solids describes the compound
// and goes with it.
void Simulation::RemoveBodyFromWorld(BodySlot& body) {
    if (body.body) {
        _dynamics->removeRigidBody(body.body.get());
        body.body.reset();
    }
    body.compound.reset();
    body.childShapes.clear();
    body.solids.clear();
}

// Replaces the Bullet body with a new one made from the component, its attached solids and its
// transform. Velocity is carried over, and the joints are taken apart here and left dirty for
// Flush to rebuild.
void Simulation::RebuildBody(BodySlot& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    const bool kinematic = rigidbody.isKinematic();
    const std::vector<JointSlot*> joints = body.joints;
    for (JointSlot* joint : joints) {
        RemoveConstraint(*joint);
        joint->dirty = true;
    }

    // The component's stored velocity counts for the first build only. Afterwards a dynamic body's
    // velocity is read from Bullet, before the old body is removed below.
    Vec3 linear = rigidbody._velocity;
    Vec3 angular = rigidbody._angularVelocity;
    if (body.body) {
        if (body.kinematic) {
            // A body that has just become dynamic starts at rest.
            linear = angular = Vec3(0);
        } else {
            linear = FromBullet(body.body->getLinearVelocity());
            angular = FromBullet(body.body->getAngularVelocity());
        }
    }
    RemoveBodyFromWorld(body);

    const Transform& placement = rigidbody.transform();
    const Vec3 position = placement.position();
    const Quat rotation = placement.rotation();
    body.scale = placement.lossyScale();

    // The solid colliders in the body's frame, and the centre of their volumes.
    std::vector<ColliderSlot*> solids;
    std::vector<ColliderGeometry> shapes;
    float totalVolume = 0;
    Vec3 weightedCentre{0, 0, 0};
    for (ColliderSlot* collider : body.attached) {
        if (collider->collider->isTrigger())
            continue;
        collider->placement = PlacementIn(collider->collider->transform(), placement, body.scale);
        const Placement& frame = collider->placement;
        shapes.push_back(ColliderGeometry::Place(collider->collider->Shape(), frame.position, frame.rotation,
                                                 frame.scale));
        solids.push_back(collider);
        totalVolume += shapes.back().Volume();
        // Density is taken as even, so volume decides both the centre and each part's share of the
        // mass. Volumes 1 at x = 0 and 3 at x = 4 give a centre at 12 / 4 = 3, and a mass of 8 kg
        // splits into 2 and 6.
        weightedCentre += shapes.back().Centroid() * shapes.back().Volume();
    }
    body.centerOfMass = totalVolume > 0 ? weightedCentre / totalVolume : Vec3(0);

    // Never zero, which Bullet would take for a static body: SetMass keeps it at 1e-7 kg or more.
    const float mass = rigidbody.mass();
    btVector3 inertia(0, 0, 0);
    float innerRadius = 0;
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const ColliderGeometry& shape = shapes[index];
        std::unique_ptr<btCollisionShape> bulletShape = BuildShape(shape);
        // A part without a shape is skipped before solids and childShapes grow, which keeps their
        // indices equal to the compound's child indices.
        if (!bulletShape)
            continue;
        body.compound->addChildShape(ToBullet(shape.position - body.centerOfMass, shape.rotation),
                                     bulletShape.get());
        // Inertia about the body's axes: each part's own, turned into the body's
        // frame (diagonal kept), plus its offset from the centre of mass.
        const float partMass = totalVolume > 0 ? mass * shape.Volume() / totalVolume : mass;
        btVector3 own(0, 0, 0);
        bulletShape->calculateLocalInertia(partMass, own);
        const glm::mat3 basis = glm::mat3_cast(shape.rotation);
        const Vec3 offset = shape.Centroid() - body.centerOfMass;
        for (int axis = 0; axis < 3; ++axis) {
            // The part's moments are weighted by the squares of its rotation's entries;
            // basis[part] is a column in glm. A quarter turn about Z, for example, exchanges the X
            // and Y moments and leaves Z as it is.
            float turned = 0;
            for (int part = 0; part < 3; ++part)
                turned += basis[part][axis] * basis[part][axis] * own[part];
            // An offset adds the mass times the squared distance from the axis. For an offset of
            // (3,4,0), with squared length 25, that is 16 times the part's mass about X, 9 about Y
            // and 25 about Z.
            inertia[axis] += turned + partMass * (glm::dot(offset, offset) - offset[axis] * offset[axis]);
        }
        // Zero means that no part has been seen yet; after that the smallest part decides, so the
        // sweep set up below suits the thinnest one.
        innerRadius = innerRadius == 0 ? shape.InnerRadius() : std::min(innerRadius, shape.InnerRadius());
        body.solids.push_back(solids[index]);
        // The compound keeps raw pointers to its children, so the slot owns them for as long as
        // the compound exists.
        body.childShapes.push_back(std::move(bulletShape));
    }
    if (body.solids.empty())
        inertia = btVector3(mass, mass, mass) * 0.1f;  // a ball of half a metre

    btCollisionShape* shape = body.solids.empty() ? body.noShape.get() : body.compound.get();
    // Bullet takes zero mass to mean that forces cannot move the body, which is what a kinematic
    // body needs; its inertia is zero to match.
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, shape,
                                                  kinematic ? btVector3(0, 0, 0) : inertia);
    info.m_friction = DefaultFriction;
    info.m_restitution = 0;
    info.m_linearDamping = BulletDamping(rigidbody.drag());
    info.m_angularDamping = BulletDamping(rigidbody.angularDrag());
    body.body = std::make_unique<btRigidBody>(info);
    btRigidBody& bullet = *body.body;
    const btTransform pose = ToBullet(position + rotation * body.centerOfMass, rotation);
    // Both poses are set, because the interpolation pose stands for where the body was before.
    // Left at the default, it would make a new kinematic body seem to have rushed there from the
    // origin, with a huge velocity.
    bullet.setWorldTransform(pose);
    bullet.setInterpolationWorldTransform(pose);
    if (kinematic)
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    const RigidbodyConstraints constraints = rigidbody.constraints();
    bullet.setLinearFactor(FactorsOf(constraints, RigidbodyConstraints::FreezePositionX,
                                     RigidbodyConstraints::FreezePositionY,
                                     RigidbodyConstraints::FreezePositionZ));
    bullet.setAngularFactor(FactorsOf(constraints, RigidbodyConstraints::FreezeRotationX,
                                      RigidbodyConstraints::FreezeRotationY,
                                      RigidbodyConstraints::FreezeRotationZ));
    bullet.setUserPointer(&body);
    bullet.setUserIndex(static_cast<int>(ObjectKind::Body));
    const bool gravity = rigidbody.useGravity() && !kinematic;
    // With this flag Bullet leaves the body alone when the world's gravity is set or the body is
    // added.
    if (!gravity)
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The pair filter reads kinematic and solids, and adding the body can run it at once, so both
    // must be up to date before addRigidBody.
    body.kinematic = kinematic;
    body.layer = rigidbody.gameObject().layer;
    _dynamics->addRigidBody(&bullet, FilterGroup(body.layer), FilterMask(body.layer));
    // A kinematic body without a solid collider touches nothing: asleep, Bullet
    // leaves it out of the broadphase work (it still anchors its joints).
    bullet.forceActivationState(kinematic && body.solids.empty() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    bullet.setGravity(gravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    // Bullet keeps the inverse inertia in world axes, so it must be worked out again once the pose
    // is set. Torque impulses applied before the next step depend on it.
    bullet.updateInertiaTensor();
    if (!kinematic) {
        bullet.setLinearVelocity(ToBullet(linear));
        bullet.setAngularVelocity(ToBullet(angular));
        // A body without solids has no inner radius and gets no sweep. With an inner radius of 0.1
        // m, a move of more than 0.1 m in one step is swept with a ball of 0.08 m.
        if (innerRadius > 0) {
            // Fast limbs thrown by an explosion must not pass through thin platforms.
            bullet.setCcdMotionThreshold(innerRadius);
            bullet.setCcdSweptSphereRadius(innerRadius * 0.8f);
        }
    }
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    RecordPlacement(body);
    // Previous and current are made equal so that a rebuilt body is drawn where it stands rather
    // than between an old pose and this one.
    body.previous = body.current = Pose{position, rotation};
    body.dirty = false;
}

void Simulation::RebuildJoint(JointSlot& slot) {
    RemoveConstraint(slot);
    slot.dirty = false;
    Joint& joint = *slot.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* connected = joint.connectedBody();
    BodySlot* ownBody = own ? own->_slot : nullptr;
    BodySlot* connectedBody = connected ? connected->_slot : nullptr;
    if (!ownBody || !ownBody->body)
        return;
    // A connected rigidbody that is not in the world, or is the joint's own, gives no constraint.
    // No connected rigidbody at all is a valid case: the joint is then anchored to the world.
    if (connected && (!connectedBody || !connectedBody->body || connectedBody == ownBody))
        return;

    const JointSpec spec = joint.Spec();
    // The rest pose is taken once for each choice of connected body and kept through later
    // rebuilds. Taken again on a rebuild, an elbow bent by 40 degrees at that moment would count
    // as straight, and its limits would shift by 40 degrees.
    if (!slot.restKnown || slot.restConnected != connected) {
        const Transform& ownPlacement = own->transform();
        slot.ownFrame = JointFrame(spec, ownPlacement.lossyScale());
        const btTransform world = ToBullet(ownPlacement.position(), ownPlacement.rotation()) * slot.ownFrame;
        // One world frame is expressed from both sides, so the two frames coincide at rest and the
        // joint starts with no error to correct.
        slot.connectedFrame =
            connected
                ? ToBullet(connected->transform().position(), connected->transform().rotation()).inverse() *
                      world
                : world;
        slot.restKnown = true;
        slot.restConnected = connected;
    }
    // The links are made before the kinematic test below. When either body later turns dynamic,
    // RebuildBody finds the joint in its list and marks it dirty; without the links the constraint
    // would stay missing.
    slot.ownBody = ownBody;
    slot.connectedBody = connectedBody;
    ownBody->joints.push_back(&slot);
    if (connectedBody)
        connectedBody->joints.push_back(&slot);
    // Between two bodies that nothing can move, a constraint has nothing to solve.
    if (ownBody->kinematic && (!connectedBody || connectedBody->kinematic))
        return;

    // Bullet measures from the centre of mass, the stored frames from the object's origin. With a
    // centre of mass at (0,1,0), an anchor at (0,1.5,0) becomes (0,0.5,0).
    const btTransform ownInBody =
        btTransform(btQuaternion::getIdentity(), ToBullet(-ownBody->centerOfMass)) * slot.ownFrame;
    const btTransform connectedInBody =
        connectedBody ? btTransform(btQuaternion::getIdentity(), ToBullet(-connectedBody->centerOfMass)) *
                            slot.connectedFrame
                      : slot.connectedFrame;
    btRigidBody& bodyA = connectedBody ? *connectedBody->body : btTypedConstraint::getFixedBody();
    slot.constraint = BuildConstraint(spec, bodyA, connectedInBody, *ownBody->body, ownInBody);
    // Bullet's second argument switches collision between the linked bodies off, hence the
    // negation.
    _dynamics->addConstraint(slot.constraint.get(), !spec.enableCollision);
    slot.inWorld = true;
}

// Works in whatever state the joint is, including one that was never built. It also erases the
// joint from both bodies' lists, so a caller that walks such a list must walk a copy.
void Simulation::RemoveConstraint(JointSlot& slot) {
    if (slot.constraint && slot.inWorld)
        _dynamics->removeConstraint(slot.constraint.get());
    slot.constraint.reset();
    slot.inWorld = false;
    if (slot.ownBody)
        std::erase(slot.ownBody->joints, &slot);
    if (slot.connectedBody)
        std::erase(slot.connectedBody->joints, &slot);
    slot.ownBody = nullptr;
    slot.connectedBody = nullptr;
}

// --- keeping Bullet in step with the transforms -----------------------------------------

void Simulation::CheckForChanges() {
    // Compares the built state with the present hierarchy, layers and scales, and marks what
    // differs. Nothing is rebuilt here; moves are left to SyncBody and SyncOwnObject, as they need
    // no rebuild.
    for (auto& collider : _colliders) {
        ColliderSlot& slot = *collider;
        if (slot.attachmentKnown && ChainChanged(slot)) {
            slot.attachmentKnown = false;
            _dirty = true;
        }
        if (slot.object && (slot.layer != slot.collider->gameObject().layer ||
                            slot.syncedScale != slot.collider->transform().lossyScale())) {
            slot.shapeDirty = true;
            _dirty = true;
        }
    }
    for (auto& owned : _bodies) {
        BodySlot& body = *owned;
        if (!body.body || body.dirty || IsIdle(body))
            continue;
        const Transform& placement = body.rigidbody->transform();
        const Vec3 scale = placement.lossyScale();
        bool changed = body.layer != body.rigidbody->gameObject().layer || scale != body.scale;
        for (std::size_t index = 0; index < body.solids.size() && !changed; ++index) {
            const ColliderSlot* solid = body.solids[index];
            if (!solid)
                continue;
            const Transform& own = solid->collider->transform();
            // A collider on the body's own object depends on the scale alone, which was compared
            // above. For one further down, a change to any local pose in between alters the
            // compound and the centre of mass.
            if (&own != &placement)
                changed = PlacementIn(own, placement, scale) != solid->placement;
        }
        if (changed) {
            body.dirty = true;
            _dirty = true;
        }
    }
}

void Simulation::SyncTransforms() {
    // The first Flush applies known changes so that the comparison sees current slots; the second
    // rebuilds what the comparison marked. The poses are synced after that, on objects that will
    // not be replaced.
    Flush();
    CheckForChanges();
    Flush();
    for (auto& body : _bodies)
        SyncBody(*body);
    for (auto& collider : _colliders)
        SyncOwnObject(*collider);
}

void Simulation::RecordPlacement(BodySlot& body) {
    const Transform& placement = body.rigidbody->transform();
    body.syncedParent = placement.parent();
    body.syncedLocalPosition = placement.localPosition();
    body.syncedLocalRotation = placement.localRotation();
}

void Simulation::SyncBody(BodySlot& body) {
    if (!body.body)
        return;
    if (IsIdle(body))
        return;
    const Transform& placement = body.rigidbody->transform();
    const Vec3 position = placement.position();
    const Quat rotation = placement.rotation();
    // Exact comparison works because WriteBack stores the values read back from the transform, not
    // the ones Bullet computed, which could differ by rounding.
    if (position == body.syncedPosition && rotation == body.syncedRotation) {
        RecordPlacement(body);  // re-parented where it stands
        return;
    }
    const btTransform pose = ToBullet(position + rotation * body.centerOfMass, rotation);
    body.body->setWorldTransform(pose);
    if (!body.kinematic) {
        // Moved by code: a teleport. A kinematic body keeps its last pose as the
        // start of this step's motion, so Bullet gives it the velocity that pushes.
        body.body->setInterpolationWorldTransform(pose);
        body.body->updateInertiaTensor();
        // Carried by a parent that moved (a rider on a moving platform), it is
        // drawn on its way from where the last step left it, as the parent is;
        // moved itself, it is drawn where it now is.
        const bool carried = placement.parent() && placement.parent() == body.syncedParent &&
                             placement.localPosition() == body.syncedLocalPosition &&
                             placement.localRotation() == body.syncedLocalRotation;
        if (!carried)
            body.previous = body.current = Pose{position, rotation};
    }
    // This overwrites the local pose that the carried test above compares with, so it has to come
    // after it.
    RecordPlacement(body);
    // A kinematic body without solids is kept asleep and touches nothing, so its box needs no
    // refresh.
    if (body.body->isActive())
        _dynamics->updateSingleAabb(body.body.get());
    body.syncedPosition = position;
    body.syncedRotation = rotation;
}

void Simulation::SyncOwnObject(ColliderSlot& slot) {
    if (!slot.object)
        return;
    Vec3 position, scale;
    Quat rotation;
    ShapePose(*slot.collider, position, rotation, scale);
    // Scale is not compared here: CheckForChanges has already had the object rebuilt if it
    // changed.
    if (position == slot.syncedPosition && rotation == slot.syncedRotation)
        return;
    slot.object->setWorldTransform(ToBullet(position, rotation));
    _dynamics->updateSingleAabb(slot.object.get());
    slot.syncedPosition = position;
    slot.syncedRotation = rotation;
}

// Runs after SyncTransforms, since a body rebuilt later would lose what Bullet had been given.
void Simulation::ApplyPendingForces() {
    for (auto& owned : _bodies) {
        BodySlot& body = *owned;
        if (body.body && !body.kinematic) {
            btRigidBody& bullet = *body.body;
            if (body.pendingImpulse != Vec3(0))
                bullet.applyCentralImpulse(ToBullet(body.pendingImpulse));
            if (body.pendingAngularImpulse != Vec3(0))
                bullet.applyTorqueImpulse(ToBullet(body.pendingAngularImpulse));
            if (body.pendingForce != Vec3(0))
                bullet.applyCentralForce(ToBullet(body.pendingForce));
            if (body.pendingTorque != Vec3(0))
                bullet.applyTorque(ToBullet(body.pendingTorque));
        }
        // Cleared for kinematic bodies too. Otherwise the pushes received while kinematic would
        // pile up and strike all at once when the body turns dynamic.
        body.pendingImpulse = body.pendingAngularImpulse = body.pendingForce = body.pendingTorque = Vec3(0);
    }
}

void Simulation::Step(float dt) {
    SyncTransforms();
    ApplyPendingForces();
    // Taken after the queued impulses but before the solver, so it is the speed with which a body
    // enters its contacts, not the one left after the hit.
    for (auto& body : _bodies) {
        if (body->body && !body->kinematic)
            body->velocityBeforeStep = FromBullet(body->body->getLinearVelocity());
    }
    // Zero substeps makes Bullet advance once by exactly dt, with no time saved up for a later
    // call. A platform moved 0.1 m by code in a step of 0.02 s is given 5 m/s here.
    _dynamics->stepSimulation(dt, 0, dt);
    for (auto& body : _bodies) {
        // A kinematic body's velocity is known once Bullet has seen its move.
        if (body->body && body->kinematic)
            body->velocityBeforeStep = FromBullet(body->body->getLinearVelocity());
    }
    WriteBack();
    // Bullet computes its boxes before it moves the bodies, so after the step they lag behind the
    // poses.
    _boundsStale = true;
    _contacts.Collect(*this, *_dispatcher);
    // Delivery comes last because the called components can move, change or remove objects. By
    // then the transforms hold the new poses and the contacts are recorded.
    _contacts.Deliver();
}

void Simulation::WriteBack() {
    // Parents first: writing a parent's pose moves its children's.
    std::vector<std::pair<int, BodySlot*>> dynamic;
    for (auto& body : _bodies) {
        if (body->body && !body->kinematic)
            dynamic.emplace_back(DepthOf(body->rigidbody->transform()), body.get());
    }
    // With a torso at depth 1 and an arm at depth 2, the arm written first would be dragged along
    // when the torso is written. The stable sort keeps registration order among equal depths.
    std::stable_sort(dynamic.begin(), dynamic.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : dynamic) {
        const btTransform& pose = body->body->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        const Vec3 position = FromBullet(pose.getOrigin()) - rotation * body->centerOfMass;
        body->rigidbody->transform().SetPositionAndRotation(position, rotation);
    }
    for (auto& body : _bodies) {
        if (!body->body)
            continue;
        if (!body->kinematic) {
            // Read back what the transform holds, so that the next sync sees no move.
            const Transform& placement = body->rigidbody->transform();
            body->syncedPosition = placement.position();
            body->syncedRotation = placement.rotation();
            RecordPlacement(*body);
        }
        // Shifts the last two step poses, between which a body can be drawn. They hold the
        // object's origin, not the centre of mass.
        body->previous = body->current;
        body->current = Pose{body->syncedPosition, body->syncedRotation};
    }
}

void Simulation::RefreshBoundsForQueries() {
    // The refresh waits for the first query after a step, so steps without queries do not pay for
    // it and further queries reuse it.
    if (!_boundsStale)
        return;
    _dynamics->updateAabbs();
    _boundsStale = false;
}

// --- settings --------------------------------------------------------------------------

void Simulation::SetGravity(const Vec3& value) {
    _gravity = value;
    // Bullet passes the value on to the active bodies that use world gravity; the stored copy is
    // for bodies rebuilt later.
    _dynamics->setGravity(ToBullet(value));
}

void Simulation::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 || layer2 >= LayerMask::LayerCount) {
        Log::Warning("Physics::IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                     std::to_string(layer2) + " must lie in 0..31");
        return;
    }
    // Both rows change together, so the table stays symmetric and comparing one row is enough to
    // see whether anything changed. Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row
    // 5.
    const std::uint32_t before = _layerCollisions[layer1];
    if (ignore) {
        _layerCollisions[layer1] &= ~(1u << layer2);
        _layerCollisions[layer2] &= ~(1u << layer1);
    } else {
        _layerCollisions[layer1] |= 1u << layer2;
        _layerCollisions[layer2] |= 1u << layer1;
    }
    if (_layerCollisions[layer1] == before)
        return;
    // The broadphase only filters new pairs: every object goes in again.
    for (auto& collider : _colliders)
        collider->shapeDirty = true;
    for (auto& body : _bodies)
        body->dirty = true;
    _dirty = true;
}

bool Simulation::LayersCollide(int layer1, int layer2) const {
    // An invalid layer collides with nothing here and gives no warning; the test also keeps the
    // index and the shift in range.
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 || layer2 >= LayerMask::LayerCount)
        return false;
    return (_layerCollisions[layer1] & (1u << layer2)) != 0;
}

int Simulation::FilterGroup(int layer) const {
    // Layer 3 gives the bit 8. An object's layer outside the range is clamped, 40 to 31 and -1 to
    // 0, and FilterMask clamps the same way, so group and mask describe the same layer.
    return static_cast<int>(1u << std::clamp(layer, 0, LayerMask::LayerCount - 1));
}

int Simulation::FilterMask(int layer) const {
    return static_cast<int>(_layerCollisions[std::clamp(layer, 0, LayerMask::LayerCount - 1)]);
}

}  // namespace engine::detail
