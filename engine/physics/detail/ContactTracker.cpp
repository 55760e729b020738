/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on components. Collect
 * gathers the touching collider pairs of a step, compares them with the previous ones in _touching
 * and sorts the outcome into _enters, _stays and _exits. Deliver then takes those lists and passes
 * each pair through Send to both of its sides. Collect empties the three lists before refilling
 * them, so events not delivered by then are lost. The comparison needs both lists in ascending key
 * order, which the map in Collect provides and Forget preserves.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Simulation.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine::detail {
namespace {

// Orders pairs by first serial, then by second, matching the order of the map keys in Collect that
// the merge depends on.
bool KeyLess(std::uint64_t firstA, std::uint64_t secondA, std::uint64_t firstB, std::uint64_t secondB) {
    return firstA != firstB ? firstA < firstB : secondA < secondB;
}

// The objects whose components hear about a collider's contacts: its own,
// then its body's when the body sits on another object.
std::vector<GameObject*> ReceiversOf(Collider& collider) {
    std::vector<GameObject*> receivers{&collider.gameObject()};
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != receivers[0]) {
        receivers.push_back(&body->gameObject());
    }
    return receivers;
}

}  // namespace

void ContactTracker::Collect(Simulation& simulation, btCollisionDispatcher& dispatcher) {
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> current;
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int manifoldIndex = 0; manifoldIndex < manifoldCount; ++manifoldIndex) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(manifoldIndex);
        const btCollisionObject& objectA = *manifold->getBody0();
        const btCollisionObject& objectB = *manifold->getBody1();
        // One side without contact response is enough to make the pair a trigger. Triggers need
        // real contact, while solid pairs already count within ContactOffset of each other.
        const bool trigger = !objectA.hasContactResponse() || !objectB.hasContactResponse();
        const float limit = trigger ? 0.0f : ContactOffset;
        for (int pointIndex = 0; pointIndex < manifold->getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold->getContactPoint(pointIndex);
            if (point.getDistance() > limit)
                continue;
            // Child indices are only written for compound (body) objects.
            Collider* colliderA = simulation.ColliderOf(objectA, IsBodyObject(objectA) ? point.m_index0 : -1);
            Collider* colliderB = simulation.ColliderOf(objectB, IsBodyObject(objectB) ? point.m_index1 : -1);
            if (!colliderA || !colliderB || colliderA == colliderB)
                continue;
            const std::uint64_t serialA = simulation.SerialOf(*colliderA);
            const std::uint64_t serialB = simulation.SerialOf(*colliderB);
            // The smaller serial goes first, so a pair gets the same key whichever way round
            // Bullet lists it. Serials 7 and 3 become (3, 7), with B's data stored as the first
            // side.
            const bool aFirst = serialA < serialB;
            auto [entry, created] =
                current.try_emplace(aFirst ? std::pair(serialA, serialB) : std::pair(serialB, serialA));
            Touch& touch = entry->second;
            // Pair data is set by the first accepted point; later points of the same pair, even
            // from another manifold, only add to points.
            if (created) {
                touch.first = entry->first.first;
                touch.second = entry->first.second;
                touch.firstCollider = aFirst ? colliderA : colliderB;
                touch.secondCollider = aFirst ? colliderB : colliderA;
                touch.trigger = trigger;
                const Vec3 velocityA = simulation.VelocityBeforeStep(objectA);
                const Vec3 velocityB = simulation.VelocityBeforeStep(objectB);
                touch.firstVelocity = aFirst ? velocityA : velocityB;
                touch.secondVelocity = aFirst ? velocityB : velocityA;
            }
            TouchPoint touchPoint;
            const Vec3 onA = FromBullet(point.getPositionWorldOnA());
            const Vec3 onB = FromBullet(point.getPositionWorldOnB());
            // Bullet's normal lies on B and points towards A.
            const Vec3 towardA = FromBullet(point.m_normalWorldOnB);
            touchPoint.onFirst = aFirst ? onA : onB;
            touchPoint.onSecond = aFirst ? onB : onA;
            touchPoint.normalTowardFirst = aFirst ? towardA : -towardA;
            touchPoint.separation = point.getDistance();
            touchPoint.impulse = point.getAppliedImpulse();
            touch.points.push_back(touchPoint);
        }
    }

    _enters.clear();
    _stays.clear();
    _exits.clear();
    std::vector<Touch> touching;
    touching.reserve(current.size());
    for (auto& [key, touch] : current)
        touching.push_back(std::move(touch));

    // Walks both sorted lists in step: the smaller key is missing from the other list, and equal
    // keys mean the pair persists. Old (1, 2), (1, 5) against new (1, 2), (3, 4) gives a stay,
    // then an exit for (1, 5) and an enter for (3, 4).
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < _touching.size() || now < touching.size()) {
        const bool takeOld =
            now == touching.size() ||
            (before < _touching.size() && KeyLess(_touching[before].first, _touching[before].second,
                                                  touching[now].first, touching[now].second));
        const bool takeNew =
            before == _touching.size() ||
            (now < touching.size() && KeyLess(touching[now].first, touching[now].second,
                                              _touching[before].first, _touching[before].second));
        if (takeOld) {
            _exits.push_back(_touching[before++]);
        } else if (takeNew) {
            _enters.push_back(touching[now++]);
        } else {
            // A pair that turned from solid to trigger (or back) ends one kind and starts the other.
            if (_touching[before].trigger != touching[now].trigger) {
                _exits.push_back(_touching[before]);
                _enters.push_back(touching[now]);
            } else {
                _stays.push_back(touching[now]);
            }
            ++before;
            ++now;
        }
    }
    // Points of an ended pair date from an earlier step, so exit callbacks get no contacts.
    for (Touch& exit : _exits)
        exit.points.clear();
    _touching = std::move(touching);
}

// Only _touching changes: events already queued stay queued, and the next Collect reports no exit
// for these pairs. A pair that still touches then counts as a new enter.
void ContactTracker::Forget(std::uint64_t colliderSerial) {
    std::erase_if(_touching, [colliderSerial](const Touch& touch) {
        return touch.first == colliderSerial || touch.second == colliderSerial;
    });
}

void ContactTracker::Deliver() {
    // Callbacks may add or remove colliders: work on this step's lists only.
    const std::vector<Touch> enters = std::move(_enters);
    const std::vector<Touch> stays = std::move(_stays);
    const std::vector<Touch> exits = std::move(_exits);
    _enters.clear();
    _stays.clear();
    _exits.clear();
    // Trigger events go out before solid ones, and within each kind exits come before enters and
    // enters before stays.
    for (const bool triggers : {true, false}) {
        for (const Touch& touch : exits) {
            if (touch.trigger == triggers)
                Send(touch, Phase::Exit);
        }
        for (const Touch& touch : enters) {
            if (touch.trigger == triggers)
                Send(touch, Phase::Enter);
        }
        for (const Touch& touch : stays) {
            if (touch.trigger == triggers)
                Send(touch, Phase::Stay);
        }
    }
}

void ContactTracker::Send(const Touch& touch, Phase phase) {
    SendTo(touch, true, phase);
    SendTo(touch, false, phase);
}

// Builds the event as seen from one side and hands it to the components of that side's objects. If
// either reference no longer resolves at delivery, nothing is sent.
void ContactTracker::SendTo(const Touch& touch, bool toFirst, Phase phase) {
    const Ref<Collider>& selfRef = toFirst ? touch.firstCollider : touch.secondCollider;
    const Ref<Collider>& otherRef = toFirst ? touch.secondCollider : touch.firstCollider;
    Collider* self = selfRef.Get();
    if (!self || !otherRef)
        return;

    Collision collision;
    if (!touch.trigger) {
        Collider* other = otherRef.Get();
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        // With a body the event names the body's object, which may differ from the collider's own.
        collision.gameObject =
            collision.rigidbody ? &collision.rigidbody->gameObject() : &other->gameObject();
        collision.transform = &collision.gameObject->transform();
        const Vec3 selfVelocity = toFirst ? touch.firstVelocity : touch.secondVelocity;
        const Vec3 otherVelocity = toFirst ? touch.secondVelocity : touch.firstVelocity;
        // Velocity of the other as seen from self: falling at (0, -5, 0) onto a resting body gives
        // (0, 5, 0).
        collision.relativeVelocity = otherVelocity - selfVelocity;
        for (const TouchPoint& point : touch.points) {
            ContactPoint contact;
            // The point is taken on the other collider and the normal points toward self, so both
            // depend on the side. The summed impulse is therefore the push on self.
            contact.point = toFirst ? point.onSecond : point.onFirst;
            contact.normal = toFirst ? point.normalTowardFirst : -point.normalTowardFirst;
            contact.separation = point.separation;
            contact.thisCollider = self;
            contact.otherCollider = other;
            collision.impulse += contact.normal * point.impulse;
            collision.contacts.push_back(contact);
        }
    }

    for (GameObject* receiver : ReceiversOf(*self)) {
        // Callbacks may add or remove components, so iterate over a snapshot of references instead
        // of the object's own list.
        std::vector<Ref<Component>> components;
        for (const auto& owned : receiver->components())
            components.emplace_back(owned.get());
        for (const Ref<Component>& entry : components) {
            // Looked up anew before each callback, because an earlier one may have destroyed the
            // other collider or disabled this component.
            Component* component = entry.Get();
            Collider* other = otherRef.Get();
            if (!component || !other || !component->isActiveAndEnabled())
                continue;
            if (touch.trigger) {
                switch (phase) {
                    case Phase::Enter:
                        component->OnTriggerEnter(*other);
                        break;
                    case Phase::Stay:
                        component->OnTriggerStay(*other);
                        break;
                    case Phase::Exit:
                        component->OnTriggerExit(*other);
                        break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter:
                        component->OnCollisionEnter(collision);
                        break;
                    case Phase::Stay:
                        component->OnCollisionStay(collision);
                        break;
                    case Phase::Exit:
                        component->OnCollisionExit(collision);
                        break;
                }
            }
        }
    }
}

}  // namespace engine::detail
