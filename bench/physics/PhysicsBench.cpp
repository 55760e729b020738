#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr float FixedStep = 0.02f;

// One limb of a character's skeleton: where it hangs from its parent bone.
struct LimbPlan {
    const char* name;
    int parent;   // index into the plan, -1 for the hip
    Vec3 offset;  // from the parent bone
    float radius;
    float length;  // along the bone, downwards from its joint (0: a ball)
    bool hinge;    // knees and elbows
};

// A small humanoid of eleven limbs, hip first.
const LimbPlan Skeleton[] = {
    {"hip", -1, {0, 0.9f, 0}, 0.15f, 0.3f, false},     {"spine", 0, {0, 0.2f, 0}, 0.15f, 0.35f, false},
    {"head", 1, {0, 0.45f, 0}, 0.12f, 0, false},       {"armL", 1, {-0.2f, 0.3f, 0}, 0.06f, 0.3f, false},
    {"forearmL", 3, {0, -0.3f, 0}, 0.05f, 0.3f, true}, {"armR", 1, {0.2f, 0.3f, 0}, 0.06f, 0.3f, false},
    {"forearmR", 5, {0, -0.3f, 0}, 0.05f, 0.3f, true}, {"thighL", 0, {-0.1f, -0.15f, 0}, 0.08f, 0.4f, false},
    {"shinL", 7, {0, -0.4f, 0}, 0.06f, 0.4f, true},    {"thighR", 0, {0.1f, -0.15f, 0}, 0.08f, 0.4f, false},
    {"shinR", 9, {0, -0.4f, 0}, 0.06f, 0.4f, true},
};

struct Character {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    float angle = 0;
};

// A character as the game builds one: a capsule on a dynamic, upright root,
// and a skeleton of limb bodies joined to each other. Standing, the limbs are
// kinematic with their colliders off; limp, the limbs are dynamic and collide
// and the root is kinematic with its capsule off.
Character MakeCharacter(World& world, const Vec3& position, bool limp) {
    Character character;
    character.root = world.CreateGameObject("character");
    character.root->transform().SetPosition(position);
    auto* capsule = character.root->AddComponent<CapsuleCollider>();
    capsule->SetCenter(Vec3(0, 0.9f, 0));
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    capsule->SetEnabled(!limp);
    character.body = character.root->AddComponent<Rigidbody>();
    character.body->SetFreezeRotation(true);
    character.body->SetMass(20);
    character.body->SetKinematic(limp);

    std::vector<GameObject*> bones;
    for (const LimbPlan& plan : Skeleton) {
        Transform* parent = plan.parent < 0 ? &character.root->transform() : &bones[plan.parent]->transform();
        GameObject* bone = world.CreateGameObject(plan.name, parent);
        bone->transform().SetLocalPosition(plan.offset);
        Collider* collider = nullptr;
        if (plan.length > 0) {
            auto* limbCapsule = bone->AddComponent<CapsuleCollider>();
            limbCapsule->SetCenter(Vec3(0, -plan.length / 2, 0));
            limbCapsule->SetRadius(plan.radius);
            limbCapsule->SetHeight(plan.length + 2 * plan.radius);
            collider = limbCapsule;
        } else {
            auto* ball = bone->AddComponent<SphereCollider>();
            ball->SetRadius(plan.radius);
            collider = ball;
        }
        collider->SetEnabled(limp);
        auto* limb = bone->AddComponent<Rigidbody>();
        limb->SetMass(2);
        limb->SetKinematic(!limp);
        if (plan.parent >= 0) {
            Rigidbody* above = bones[plan.parent]->GetComponent<Rigidbody>();
            if (plan.hinge) {
                auto* hinge = bone->AddComponent<HingeJoint>();
                hinge->SetAxis(Vec3(1, 0, 0));
                hinge->SetUseLimits(true);
                hinge->SetLimits(-120, 0);
                hinge->SetConnectedBody(above);
            } else {
                auto* joint = bone->AddComponent<CharacterJoint>();
                joint->SetAxis(Vec3(0, -1, 0));
                joint->SetConnectedBody(above);
            }
        }
        bones.push_back(bone);
    }
    return character;
}

// The arena: 25 kinematic hexagonal platforms bobbing in a 5 x 5 grid over a
// ground trigger, 16 characters running in circles on them and 4 ragdolls
// thrown onto them by an explosion.
class Arena {
public:
    Arena() {
        std::vector<Vec3> corners;
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = corner * 3.14159265f / 3;
            corners.push_back({1.1f * std::cos(angle), -0.25f, 1.1f * std::sin(angle)});
            corners.push_back({1.1f * std::cos(angle), 0.25f, 1.1f * std::sin(angle)});
        }
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                GameObject* platform = world.CreateGameObject("platform");
                platform->tag = "Platform";
                platform->transform().SetPosition(Vec3((column - 2) * 2.0f, -0.25f, (row - 2) * 2.0f));
                platform->AddComponent<ConvexHullCollider>()->SetPoints(corners);
                platform->AddComponent<Rigidbody>()->SetKinematic(true);
                _platforms.push_back(platform);
            }
        }
        GameObject* ground = world.CreateGameObject("ground");
        ground->transform().SetPosition(Vec3(0, -20, 0));
        auto* groundBox = ground->AddComponent<BoxCollider>();
        groundBox->SetSize(Vec3(200, 1, 200));
        groundBox->SetTrigger(true);

        for (int index = 0; index < 16; ++index) {
            const float angle = index * 2 * 3.14159265f / 16;
            Character runner =
                MakeCharacter(world, Vec3(3.5f * std::cos(angle), 0.05f, 3.5f * std::sin(angle)), false);
            runner.angle = angle;
            _runners.push_back(runner);
        }
        for (int index = 0; index < 4; ++index) {
            Character limp = MakeCharacter(world, Vec3(index - 1.5f, 0.3f, 0.5f), true);
            for (Rigidbody* limb : limp.root->GetComponentsInChildren<Rigidbody>()) {
                limb->AddExplosionForce(20, Vec3(0, 0, -0.5f), 5, 1, ForceMode::Impulse);
            }
        }
        for (int step = 0; step < 25; ++step)
            Step();  // the ragdolls are in the air and tumbling
    }

    // What the game does each physics step, then the step itself.
    void Step() {
        ++_step;
        for (std::size_t index = 0; index < _platforms.size(); ++index) {
            const Vec3 place = _platforms[index]->transform().position();
            const float bob = 0.1f * std::sin(_step * 0.05f + static_cast<float>(index));
            _platforms[index]->transform().SetPosition(Vec3(place.x, -0.25f + bob, place.z));
        }
        for (Character& runner : _runners) {
            runner.angle += 3.0f * FixedStep / 3.5f;
            const Vec3 velocity = runner.body->velocity();
            runner.body->SetVelocity(
                Vec3(-std::sin(runner.angle) * 3, velocity.y, std::cos(runner.angle) * 3));
        }
        physics.FixedStep(FixedStep);
    }

    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();

private:
    std::vector<GameObject*> _platforms;
    std::vector<Character> _runners;
    int _step = 0;
};

// One physics step of the arena, with the game's per-step moves.
void BM_ArenaStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state)
        arena.Step();
}
BENCHMARK(BM_ArenaStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The standing test every character makes each step: a short box cast down.
void BM_StandingBoxCast(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        benchmark::DoNotOptimize(arena.physics.BoxCast(Vec3(0.5f, 0.2f, 0.5f), Vec3(0.2f, 0.1f, 0.2f),
                                                       Vec3(0, -1, 0), Quat(1, 0, 0, 0), 0.5f));
    }
}
BENCHMARK(BM_StandingBoxCast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
