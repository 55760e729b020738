/*
 * Sets the sky and fog, then strings islands, clouds and balloons along the course in three passes
 * over z, under one root object. Nothing is random: sides, sizes and heights come from the prop's
 * index through remainders, so the same course gives the same view again. Heights are relative to
 * the player's spawn. Islands and clouds start 30 before the spawn, balloons 20 after it, and all
 * three stop short of 40 past the finish. The helpers place their parts in the prop's own frame.
 */
#include "game/challenge/ChallengeScenery.h"

#include <cmath>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/core/AutoRotate.h"

namespace game::ChallengeScenery {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
namespace Mesh = engine::MeshGenerator;
using MapBuilder::HexColor;
using MapBuilder::Part;

constexpr float kIslandSpacing = 22;  // along the course, alternating sides
constexpr float kIslandSide = 24;     // off the course's centre line
constexpr float kCloudSpacing = 15;
constexpr float kBalloonSpacing = 35;

void SetUpSky(engine::World& world) {
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    environment.sunDirection = glm::normalize(Vec3(-0.35f, -0.8f, 0.45f));
    environment.sunIntensity = 0.8f;
    environment.skyTop = HexColor("#4DA3FF");
    environment.skyBottom = HexColor("#FFE8CC");
    environment.fog = true;
    // Matches the bottom of the sky, so far objects fade into the horizon instead of standing out
    // against it.
    environment.fogColor = HexColor("#FFE8CC");
    environment.fogStart = 45;
    environment.fogEnd = 160;
    environment.rimStrength = 0.3f;
}

// Sizes and offsets share the scale, so the parts keep fitting together: at scale 1 the trunk ends
// at 1.8 and the round crown begins at 1.2, which hides the joint.
void Tree(Transform& top, const Vec3& at, float scale, int kind) {
    Part(top, "Trunk", Mesh::Cylinder(0.25f * scale, 1.8f * scale, 8), HexColor("#8D5B3A"),
         at + Vec3(0, 0.9f * scale, 0));
    if (kind % 2 == 0) {
        Part(top, "Crown", Mesh::Sphere(1.1f * scale, 12, 8), HexColor("#51CF66"),
             at + Vec3(0, 2.3f * scale, 0));
    } else {
        Part(top, "Pine", Mesh::Cone(1.1f * scale, 2.6f * scale, 9), HexColor("#2F9E44"),
             at + Vec3(0, 2.6f * scale, 0));
    }
}

void Island(Transform& root, const Vec3& at, int index) {
    GameObject* island = root.gameObject().world().CreateGameObject("Island " + std::to_string(index), &root);
    island->transform().SetLocalPosition(at);
    Transform& top = island->transform();
    const float size = 3.5f + static_cast<float>(index % 3);
    // Turned over, so the wide end is up. At size 3.5 the cone is 5.25 high and centred at -2.8,
    // so its wide end lies at -0.175, inside the grass disc that fills -0.5 to 0.
    Part(top, "Rock", Mesh::Cone(size, size * 1.5f, 9), HexColor("#A0785A"), {0, -size * 0.8f, 0},
         {180, 0, 0});
    Part(top, "Grass", Mesh::Cylinder(size + 0.1f, 0.5f, 14), HexColor("#8CE99A"), {0, -0.25f, 0});
    for (int tree = 0; tree < 2 + index % 3; ++tree) {
        const float angle = 2.4f * static_cast<float>(tree + index);
        Tree(top, Vec3(engine::Mathf::Cos(angle), 0, engine::Mathf::Sin(angle)) * (size * 0.5f),
             0.8f + 0.15f * static_cast<float>(tree % 2), tree + index);
    }
    if (index % 4 == 1)
        Part(top, "Boulder", Mesh::Sphere(0.9f, 10, 7), HexColor("#ADB5BD"),
             {-size * 0.4f, 0.4f, size * 0.4f});
}

void Cloud(Transform& root, const Vec3& at, int index) {
    GameObject* cloud = root.gameObject().world().CreateGameObject("Cloud " + std::to_string(index), &root);
    cloud->transform().SetLocalPosition(at);
    for (int puff = 0; puff < 4; ++puff) {
        // Offsets run -1.5, -0.5, 0.5, 1.5, so the two middle puffs get radius 1.45 and the outer
        // ones 1.15.
        const float offset = static_cast<float>(puff) - 1.5f;
        Part(cloud->transform(), "Puff", Mesh::Sphere(1.6f - 0.3f * std::abs(offset), 12, 8),
             HexColor("#FFFFFF"),
             {offset * 1.6f, 0.2f * static_cast<float>(puff % 2), 0.4f * static_cast<float>(puff % 3)});
    }
}

void Balloon(Transform& root, const Vec3& at, int index) {
    const Color colors[] = {HexColor("#FF6B6B"), HexColor("#FCC419"), HexColor("#845EF7"),
                            HexColor("#20C997")};
    GameObject* balloon =
        root.gameObject().world().CreateGameObject("Balloon " + std::to_string(index), &root);
    balloon->transform().SetLocalPosition(at);
    Part(balloon->transform(), "Envelope", Mesh::Sphere(1.4f, 14, 10), colors[index % 4], {0, 0, 0});
    Part(balloon->transform(), "Basket", Mesh::Box({0.7f, 0.5f, 0.7f}), HexColor("#8D5B3A"), {0, -2.1f, 0});
    auto* sway = balloon->AddComponent<AutoRotate>();
    sway->axis = RotateAxis::Y;
    sway->speed = index % 2 ? 12.0f : -12.0f;
}

}  // namespace

void Build(engine::World& world, const ChallengeCourse& course) {
    SetUpSky(world);
    GameObject* root = world.CreateGameObject("Scenery");
    Transform& at = root->transform();
    const float from = course.playerSpawn.z - 30;
    const float to = course.finish.z + 40;
    const float height = course.playerSpawn.y;
    int index = 0;
    for (float z = from; z < to; z += kIslandSpacing, ++index) {
        const float side = index % 2 ? 1.0f : -1.0f;
        // The sideways step and the island's size both follow index % 3, so wider islands stand
        // further out: size 3.5 at 24 from the centre line, size 5.5 at 36.
        Island(at,
               {side * (kIslandSide + 6.0f * static_cast<float>(index % 3)),
                height - 3.0f - static_cast<float>(index % 4), z},
               index);
    }
    index = 0;
    for (float z = from; z < to; z += kCloudSpacing, ++index) {
        // 37 and 60 share no factor, so x takes 60 different values from -30 to 29 before it
        // repeats; the first are -30, 7, -16 and 21.
        const float x = -30.0f + static_cast<float>((index * 37) % 60);
        Cloud(at, {x, height - 9.0f - static_cast<float>(index % 3), z}, index);
    }
    index = 0;
    for (float z = course.playerSpawn.z + 20; z < to; z += kBalloonSpacing, ++index) {
        const float side = index % 2 ? -1.0f : 1.0f;
        Balloon(at, {side * 13.0f, height + 6.0f + static_cast<float>(index % 3), z}, index);
    }
}

}  // namespace game::ChallengeScenery
