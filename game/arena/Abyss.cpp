/*
 * Builds the scenery of a deep drop under a play area: Build sets the world's depth fog, lays one
 * large plane far below and hangs a slowly turning layer of clouds in between. All heights are
 * measured down from topY. The objects hang from the given root, while the fog settings belong to
 * the world's render environment and so are not tied to root. AddShadow works apart from Build:
 * its caller passes the ground height, which is topY - kGroundDepth for the plane made here.
 */
#include "game/arena/Abyss.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/DropShadow.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/core/AutoRotate.h"

namespace game::Abyss {

namespace {

namespace Mesh = engine::MeshGenerator;
using engine::GameObject;
using engine::Vec3;

constexpr int kClouds = 18;
constexpr float kGoldenAngle = 2.3999632f;  // radians: spreads the clouds evenly without a grid
constexpr float kCloudDrift = 0.8f;         // degrees a second the cloud layer turns

std::shared_ptr<engine::Material> CloudMaterial(const engine::Color& color) {
    auto material = engine::Material::Create(color, "cloud");
    // Glowing with 35% of its own colour keeps a cloud from going dark on its unlit side; a
    // channel of 0.8 emits 0.28.
    material->emission = engine::Color(color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 1);
    material->rimStrength = 0;
    return material;
}

// A puff of three to four flattened balls.
void Cloud(engine::Transform& layer, const std::shared_ptr<engine::Material>& material, const Vec3& at,
           float size, int index) {
    GameObject* cloud = layer.gameObject().world().CreateGameObject("Cloud " + std::to_string(index), &layer);
    cloud->transform().SetLocalPosition(at);
    // Turning each cloud 37 degrees further than the last keeps the rows of puffs from lying
    // parallel.
    cloud->transform().SetLocalEulerAngles({0, 37.0f * static_cast<float>(index), 0});
    const int puffs = 3 + index % 2;
    for (int puff = 0; puff < puffs; ++puff) {
        // Centres the row on the cloud's origin: three puffs sit at -0.8, 0 and 0.8 times size,
        // four at -1.2, -0.4, 0.4 and 1.2.
        const float offset = (static_cast<float>(puff) - 0.5f * static_cast<float>(puffs - 1)) * size * 0.8f;
        const float scale = size * (puff % 2 == 0 ? 1.0f : 0.75f);
        GameObject* ball = cloud->world().CreateGameObject("Puff", &cloud->transform());
        ball->transform().SetLocalPosition({offset, 0.1f * scale * static_cast<float>(puff % 2), 0});
        ball->transform().SetLocalScale({scale, scale * 0.38f, scale * 0.7f});
        ball->AddComponent<engine::MeshRenderer>(Mesh::Sphere(1, 12, 8), material);
    }
}

}  // namespace

void Build(engine::Transform& root, const AbyssLook& look, const Vec3& center, float topY, float spread) {
    engine::World& world = root.gameObject().world();
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    const float groundY = topY - kGroundDepth;
    environment.depthFog = true;
    environment.depthFogColor = look.haze;
    // The fog band runs from 2 below the tops to 6 below the far ground, so with a depth of 32 it
    // spans topY - 2 to topY - 38 and the ground lies inside it.
    environment.depthFogTop = topY - 2;
    environment.depthFogBottom = groundY - 6;
    environment.depthFogStrength = 0.9f;

    // Far below, the land takes the shade of the depth.
    const engine::Color ground(look.ground.r * 0.55f, look.ground.g * 0.55f, look.ground.b * 0.6f, 1);
    MapBuilder::Part(root, "Far ground", Mesh::Plane(spread * 8, spread * 8), ground,
                     {center.x, groundY, center.z});

    GameObject* layer = world.CreateGameObject("Clouds", &root);
    // The layer's origin is the centre, so its spin carries the clouds around the play area; 0.8
    // degrees a second makes a full turn in 450 seconds.
    layer->transform().SetLocalPosition({center.x, 0, center.z});
    auto* drift = layer->AddComponent<AutoRotate>();
    drift->axis = RotateAxis::Y;
    drift->speed = kCloudDrift;
    const auto material = CloudMaterial(look.cloud);
    for (int index = 0; index < kClouds; ++index) {
        // A sunflower spiral: each cloud a little further out, never two in a line.
        const float turn = kGoldenAngle * static_cast<float>(index);
        // The square root evens out the density over the disc; reach grows from 0.375 of spread at
        // index 0 to about 0.99 at index 17.
        const float reach =
            spread * (0.25f + 0.75f * std::sqrt((static_cast<float>(index) + 0.5f) / kClouds));
        // Steps through 11, 14, 17, 12.5 and 15.5 below topY, so neighbours in the spiral differ
        // in height and all stay well above the ground at 32.
        const float depth = 11.0f + 6.0f * static_cast<float>((index * 7) % 5) / 4.0f;
        Cloud(layer->transform(), material,
              {reach * engine::Mathf::Cos(turn), topY - depth, reach * engine::Mathf::Sin(turn)},
              2.2f + 0.5f * static_cast<float>(index % 3), index);
    }
}

void AddShadow(engine::Transform& parent, engine::Transform& target, float radius, float groundY) {
    GameObject* object = parent.gameObject().world().CreateGameObject("Drop shadow", &parent);
    auto* blob = object->AddComponent<engine::BlobShadow>();
    blob->radius = radius;
    blob->heightOffset = 0.25f;  // far away: a wider gap keeps it off the ground's depth
    auto* shadow = object->AddComponent<DropShadow>();
    shadow->target = &target;
    shadow->shadow = blob;
    shadow->groundY = groundY;
}

}  // namespace game::Abyss
