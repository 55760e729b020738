/*
 * Answers rays, shape sweeps and ball overlaps for a physics world. Rays and balls take candidate
 * objects from Bullet's broadphase, unfold each one into its colliders through the Simulation,
 * drop those the QueryFilter refuses and test the rest against their placed geometry. Sweeps first
 * collect what the shape touches at its start, then let Bullet cast it and judge the hits in a
 * callback. Collider serials break ties and order results, so the order in which the broadphase
 * reports objects does not show in the answers.
 */
#include "engine/physics/detail/Queries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/Simulation.h"

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::detail {
namespace {

// How far an endless cast reaches into the broadphase.
constexpr float FarthestReach = 1e5f;

struct CandidateCollector : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The objects whose boxes the segment from-to (widened by the given box) crosses.
std::vector<const btCollisionObject*> CandidatesAlong(Simulation& simulation, const btVector3& from,
                                                      const btVector3& to,
                                                      const btVector3& boxMin = btVector3(0, 0, 0),
                                                      const btVector3& boxMax = btVector3(0, 0, 0)) {
    CandidateCollector collector;
    const btVector3 unit = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet's ray-box test multiplies by the inverse direction, so an axis the ray does not
        // move along gets a huge value instead of a division by zero. A ray straight down has unit
        // (0, -1, 0), which gives inverses (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and signs 0, 1, 0;
        // the signs pick the nearer box corner on each axis.
        collector.m_rayDirectionInverse[axis] = unit[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit[axis];
        collector.m_signs[axis] = collector.m_rayDirectionInverse[axis] < 0;
    }
    collector.m_lambda_max = unit.dot(to - from);
    simulation.dynamicsWorld().getBroadphase()->rayTest(from, to, collector, boxMin, boxMax);
    return std::move(collector.objects);
}

RaycastHit HitOn(Collider& collider, float distance, const Vec3& point, const Vec3& normal) {
    RaycastHit hit;
    hit.collider = &collider;
    hit.distance = distance;
    hit.point = point;
    hit.normal = normal;
    hit.rigidbody = collider.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider.transform();
    return hit;
}

// Whether a hit at distance on a collider of serial beats the best so far.
bool Beats(float distance, std::uint64_t serial, float bestDistance, std::uint64_t bestSerial) {
    // Equal distances are compared exactly and go to the lower serial: 2.0 with serial 3 beats 2.0
    // with serial 7, but not the other way round. A hit never beats itself, and the winner is the
    // same whatever order the hits arrive in.
    return distance < bestDistance || (distance == bestDistance && serial < bestSerial);
}

// Every accepted collider the shape overlaps where it stands, by serial.
std::map<std::uint64_t, Collider*> OverlapsAt(Simulation& simulation, const btConvexShape& shape,
                                              const btTransform& pose, const QueryFilter& filter) {
    struct Callback : btCollisionWorld::ContactResultCallback {
        Simulation* simulation = nullptr;
        const QueryFilter* filter = nullptr;
        const btCollisionObject* probe = nullptr;
        // Keyed by serial, so several contact points on one collider leave one entry and begin()
        // is the collider with the lowest serial.
        std::map<std::uint64_t, Collider*> found;
        // Overrides Bullet's group and mask check, so layers are judged by the QueryFilter alone.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper* wrap1, int, int) override {
            // Bullet may also report points between shapes that are merely close; a positive
            // distance is a gap, so only touching or sunken points count.
            if (point.getDistance() > 0)
                return 0;
            // The probe can come as either side of the pair. The index of the other wrapper tells
            // which child of a compound was touched, and ColliderOf turns it into a collider, or
            // null if that child has been detached.
            const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == probe ? wrap1 : wrap0;
            Collider* collider = simulation->ColliderOf(*other->getCollisionObject(), other->m_index);
            if (collider && filter->Accepts(*collider))
                found.emplace(simulation->SerialOf(*collider), collider);
            return 0;
        }
    };
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    Callback callback;
    callback.simulation = &simulation;
    callback.filter = &filter;
    callback.probe = &probe;
    simulation.dynamicsWorld().contactTest(&probe, callback);
    return std::move(callback.found);
}

}  // namespace

bool QueryFilter::Accepts(const Collider& collider) const {
    return LayerMask(layerMask).Contains(collider.gameObject().layer) && (triggers || !collider.isTrigger());
}

std::optional<RaycastHit> CastRay(Simulation& simulation, const Vec3& origin, const Vec3& direction,
                                  float maxDistance, const QueryFilter& filter) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    // An infinite maxDistance passes and is cut by reach below.
    if (!(length > 1e-12f) || !(maxDistance > 0))
        return std::nullopt;
    const Vec3 unit = direction / length;
    // Only the broadphase segment is cut to FarthestReach, to keep its end finite; the exact test
    // further down still gets the full maxDistance.
    const float reach = std::min(maxDistance, FarthestReach);
    std::optional<RaycastHit> best;
    std::uint64_t bestSerial = 0;
    std::vector<Collider*> colliders;
    for (const btCollisionObject* object :
         CandidatesAlong(simulation, ToBullet(origin), ToBullet(origin + unit * reach))) {
        colliders.clear();
        simulation.CollidersOf(*object, colliders);
        for (Collider* collider : colliders) {
            if (!filter.Accepts(*collider))
                continue;
            const std::optional<RayEntry> entry =
                simulation.PlacedGeometry(*collider).Raycast(origin, unit, maxDistance);
            if (!entry)
                continue;
            const std::uint64_t serial = simulation.SerialOf(*collider);
            if (best && !Beats(entry->distance, serial, best->distance, bestSerial))
                continue;
            best = HitOn(*collider, entry->distance, entry->point, entry->normal);
            bestSerial = serial;
        }
    }
    return best;
}

std::optional<RaycastHit> CastShape(Simulation& simulation, const btConvexShape& shape, const Vec3& start,
                                    const Quat& orientation, const Vec3& direction, float maxDistance,
                                    const QueryFilter& filter, bool startOverlapsHit) {
    const float length = glm::length(direction);
    // Unlike in CastRay a distance of 0 goes on, because a shape that does not move can still hit
    // what it overlaps at the start.
    if (!(length > 1e-12f) || !(maxDistance >= 0))
        return std::nullopt;
    const Vec3 unit = direction / length;
    const btTransform from = ToBullet(start, orientation);
    const std::map<std::uint64_t, Collider*> overlaps = OverlapsAt(simulation, shape, from, filter);
    if (startOverlapsHit && !overlaps.empty()) {
        // No single contact point stands for an overlap, so the point stays at zero and the normal
        // simply faces against the motion.
        return HitOn(*overlaps.begin()->second, 0, Vec3(0), -unit);
    }
    if (maxDistance == 0)
        return std::nullopt;

    struct Callback : btCollisionWorld::ConvexResultCallback {
        Simulation* simulation = nullptr;
        const QueryFilter* filter = nullptr;
        const std::map<std::uint64_t, Collider*>* skip = nullptr;
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 1, 0};
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            // For a compound, Bullet passes the child's index in m_triangleIndex; without shape
            // info -1 goes to ColliderOf, which then can only resolve a single-solid body or a
            // collider's own object.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            Collider* hit = simulation->ColliderOf(*result.m_hitCollisionObject, child);
            if (!hit || !filter->Accepts(*hit))
                return m_closestHitFraction;
            const std::uint64_t hitSerial = simulation->SerialOf(*hit);
            if (skip->contains(hitSerial))
                return m_closestHitFraction;
            if (collider && !Beats(result.m_hitFraction, hitSerial, m_closestHitFraction, serial)) {
                return m_closestHitFraction;
            }
            collider = hit;
            serial = hitSerial;
            point = result.m_hitPointLocal;
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
            m_closestHitFraction = result.m_hitFraction;
            return result.m_hitFraction;
        }
    };
    const float reach = std::min(maxDistance, FarthestReach);
    const btTransform to = ToBullet(start + unit * reach, orientation);
    Callback callback;
    callback.simulation = &simulation;
    callback.filter = &filter;
    callback.skip = &overlaps;
    simulation.dynamicsWorld().convexSweepTest(&shape, from, to, callback);
    if (!callback.collider)
        return std::nullopt;
    // The fraction runs over the capped reach, not maxDistance: 0.25 of a reach of 8 is a distance
    // of 2.
    const float distance = callback.m_closestHitFraction * reach;
    if (distance > maxDistance)
        return std::nullopt;
    return HitOn(*callback.collider, distance, FromBullet(callback.point),
                 glm::normalize(FromBullet(callback.normal)));
}

std::vector<Collider*> OverlapBall(Simulation& simulation, const Vec3& center, float radius,
                                   const QueryFilter& filter) {
    std::vector<Collider*> found;
    if (!(radius >= 0))
        return found;
    struct Collector : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    };
    Collector collector;
    // The box around the ball is only a first sieve. With radius 1, a nearest point at an offset
    // of (0.9, 0.9, 0) lies inside the box but about 1.27 away, so the length test below drops it.
    const btVector3 reach(radius, radius, radius);
    simulation.dynamicsWorld().getBroadphase()->aabbTest(ToBullet(center) - reach, ToBullet(center) + reach,
                                                         collector);
    std::vector<Collider*> colliders;
    for (const btCollisionObject* object : collector.objects) {
        colliders.clear();
        simulation.CollidersOf(*object, colliders);
        for (Collider* collider : colliders) {
            if (!filter.Accepts(*collider))
                continue;
            const Vec3 nearest = simulation.PlacedGeometry(*collider).ClosestPoint(center);
            if (glm::length(nearest - center) <= radius)
                found.push_back(collider);
        }
    }
    // Ordering by serial makes the result repeatable and puts any repeated collider next to
    // itself, which std::unique relies on.
    std::sort(found.begin(), found.end(), [&simulation](const Collider* a, const Collider* b) {
        return simulation.SerialOf(*a) < simulation.SerialOf(*b);
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace engine::detail
