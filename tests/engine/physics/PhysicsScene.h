/*
 * Shared fixture and helpers for physics tests: a world stepped by hand, short builders for common
 * objects, and a component that logs contacts. A test creates an object, adds colliders and bodies
 * through the builders, calls Steps, and then reads transforms or the ContactLog entries. Time
 * advances only through explicit stepping, so a test decides exactly how many steps its scene has
 * seen.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::testing_physics {

// Seconds per step, so Steps(50) simulates one second.
constexpr float Step = 0.02f;

// Compares each axis separately, so a failure shows which one is off. The tolerance bounds each
// component, not the length of the difference.
inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The twelve corners of a hexagonal platform: corner radius 1, 0.5 thick,
// a corner on +X.
inline std::vector<Vec3> HexagonCorners() {
    std::vector<Vec3> corners;
    for (int corner = 0; corner < 6; ++corner) {
        // Corners come every 60 degrees, so flat sides face +Z and -Z at distance sqrt(3)/2, about
        // 0.866. Corner 1, for example, lies at x = 0.5, z = 0.866.
        const float angle = static_cast<float>(corner) * Mathf::Pi / 3;
        corners.push_back({std::cos(angle), -0.25f, std::sin(angle)});
        corners.push_back({std::cos(angle), 0.25f, std::sin(angle)});
    }
    return corners;
}

// Notes every physics message its object receives, as "Kind:other".
class ContactLog : public Component {
public:
    std::vector<std::string> entries;
    // Follows enter, stay and exit alike; trigger messages leave it unchanged because they bring
    // no Collision.
    Collision lastCollision;
    Collision firstEnter;  // the last OnCollisionEnter received

    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", collision);
        firstEnter = collision;
    }
    void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back("TriggerEnter:" + other.gameObject().name);
    }
    void OnTriggerStay(Collider& other) override {
        entries.push_back("TriggerStay:" + other.gameObject().name);
    }
    void OnTriggerExit(Collider& other) override {
        entries.push_back("TriggerExit:" + other.gameObject().name);
    }

    // Counts entries that begin with the kind and its colon. The kind must be given in full:
    // "CollisionEnter" matches "CollisionEnter:crate", while "Collision" alone matches nothing.
    int Count(const std::string& kind) const {
        int count = 0;
        for (const std::string& entry : entries)
            count += entry.rfind(kind + ":", 0) == 0 ? 1 : 0;
        return count;
    }

private:
    void Note(const char* kind, const Collision& collision) {
        entries.push_back(std::string(kind) + ":" + collision.collider->gameObject().name);
        lastCollision = collision;
    }
};

// A world with a physics system, stepped directly at the fixed step.
class PhysicsScene : public testing::Test {
protected:
    // Must stay declared before physics, which is initialised from it; members are initialised in
    // declaration order.
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();

    void Steps(int count) {
        for (int index = 0; index < count; ++index)
            physics.FixedStep(Step);
    }

    // Places the object before the caller adds components, so colliders and bodies are attached at
    // the intended position.
    GameObject* Object(const std::string& name, const Vec3& position) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }

    // Takes full edge lengths, so the default is a unit cube reaching 0.5 from its centre on each
    // side.
    BoxCollider* Box(GameObject* object, const Vec3& size = Vec3(1)) {
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    SphereCollider* Ball(GameObject* object, float radius = 0.5f) {
        auto* ball = object->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        return ball;
    }

    // A kinematic 4 x 1 x 4 slab with its top at y = 0.5.
    Rigidbody* KinematicPlatform() {
        GameObject* platform = Object("platform", Vec3(0));
        Box(platform, Vec3(4, 1, 4));
        auto* body = platform->AddComponent<Rigidbody>();
        body->SetKinematic(true);
        return body;
    }

    // A dynamic body without gravity, so that only what a test does moves it.
    Rigidbody* FloatingBody(GameObject* object, float mass = 1) {
        // The body is returned so that a test can go straight on to set its velocity.
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(mass);
        return body;
    }
};

}  // namespace engine::testing_physics
