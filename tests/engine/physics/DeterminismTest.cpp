/*
 * Runs one crowded physics scene several times from scratch and demands that equal step counts end
 * in exactly equal bytes. RunArena builds its own World on each call, drives it with values
 * derived from the step index and the simulation alone, then flattens the poses into a byte
 * vector. The test compares two runs of 300 steps and one of 299, so anything in the stepping that
 * depends on addresses, clocks or leftover state shows up as a differing byte.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Builds a busy little arena in a fresh world, runs it and returns the bytes
// of every transform's pose: a pile of tumbling boxes, a swinging kinematic
// platform, a jointed chain thrown by an explosion and a capsule runner.
std::vector<unsigned char> RunArena(int steps) {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<GameObject*> objects;
    // Records objects in creation order. The explosion loop and the final byte dump both walk this
    // list, so its order has to be the same in each run.
    auto add = [&](const char* name, const Vec3& position) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        objects.push_back(object);
        return object;
    };
    add("ground", Vec3(0, -0.5f, 0))->AddComponent<BoxCollider>()->SetSize(Vec3(30, 1, 30));
    GameObject* platform = add("platform", Vec3(0, 1, 4));
    platform->AddComponent<BoxCollider>()->SetSize(Vec3(3, 0.5f, 3));
    platform->AddComponent<Rigidbody>()->SetKinematic(true);
    for (int index = 0; index < 12; ++index) {
        // Staggers the crates in X and Z so that the pile topples: index 4 starts at (0.3, 5.2,
        // 4).
        GameObject* crate = add("crate", Vec3(0.3f * (index % 3), 2 + index * 0.8f, 4 + 0.2f * (index % 2)));
        crate->transform().SetRotation(Quaternion::Euler(index * 17.0f, index * 31.0f, index * 7.0f));
        crate->AddComponent<BoxCollider>()->SetSize(Vec3(0.6f));
        crate->AddComponent<Rigidbody>();
    }
    Rigidbody* previous = nullptr;
    for (int index = 0; index < 5; ++index) {
        // Links are spaced by their own height, so each anchor lies on the bottom end of the link
        // above: link 1 sits at y = 4.4 with its anchor at 4.7, where link 0 ends.
        GameObject* link = add("link", Vec3(-4, 5 - index * 0.6f, 0));
        auto* capsule = link->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.1f);
        capsule->SetHeight(0.6f);
        auto* body = link->AddComponent<Rigidbody>();
        auto* joint = link->AddComponent<CharacterJoint>();
        joint->SetAnchor(Vec3(0, 0.3f, 0));
        joint->SetAxis(Vec3(0, -1, 0));
        // Null for the first link, which has no link above it to hang from.
        joint->SetConnectedBody(previous);
        previous = body;
    }
    GameObject* runner = add("runner", Vec3(4, 1, -4));
    runner->AddComponent<CapsuleCollider>();
    auto* runnerBody = runner->AddComponent<Rigidbody>();
    runnerBody->SetFreezeRotation(true);

    for (int step = 0; step < steps; ++step) {
        platform->transform().SetPosition(Vec3(std::sin(step * 0.05f) * 2, 1, 4));
        // Keeps the vertical speed the simulation produced, so the runner still falls, while X and
        // Z are forced anew before each step.
        runnerBody->SetVelocity(Vec3(-2, runnerBody->velocity().y, 1.5f));
        if (step == 40) {
            for (GameObject* object : objects) {
                if (auto* body = object->GetComponent<Rigidbody>()) {
                    body->AddExplosionForce(60, Vec3(-3, 3, 1), 8, 1, ForceMode::Impulse);
                }
            }
        }
        physics.FixedStep(0.02f);
    }
    std::vector<unsigned char> bytes;
    for (GameObject* object : objects) {
        const Vec3 position = object->transform().position();
        const Quat rotation = object->transform().rotation();
        const auto* raw = reinterpret_cast<const unsigned char*>(&position);
        bytes.insert(bytes.end(), raw, raw + sizeof(position));
        raw = reinterpret_cast<const unsigned char*>(&rotation);
        bytes.insert(bytes.end(), raw, raw + sizeof(rotation));
    }
    return bytes;
}

TEST(Determinism, TwoIdenticalRunsEndInBitIdenticalPoses) {
    const std::vector<unsigned char> first = RunArena(300);
    const std::vector<unsigned char> second = RunArena(300);
    // Has to stop the test on a mismatch, because memcmp reads first.size() bytes from both
    // buffers.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);
    // The scene really moved: a shorter run ends elsewhere.
    EXPECT_NE(RunArena(299), first);
}

}  // namespace
}  // namespace engine
