/*
 * Builds the bomb's object tree in code: a root, then a landing point on the platform's top that
 * carries the shadow and holds both the body and the explosion point. The returned lambda runs
 * once per bomb and ends by handing these parts to the Bomb component, together with Explosion as
 * the function that makes the effect.
 */
#include "game/arena/templates/BombTemplate.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/Bomb.h"
#include "game/arena/templates/MapBuilder.h"

namespace game {

namespace {

// Each call makes a new effect under parent, so one bomb's explosion shares nothing with
// another's.
engine::GameObject* Explosion(engine::Transform* parent) {
    engine::GameObject* object = engine::World::Current().CreateGameObject("Explosion", parent);
    auto* particles = object->AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Explosion);
    particles->destroyWhenFinished = true;
    return object;
}

}  // namespace

engine::Template BombTemplate() {
    return [](engine::Transform* parent) {
        engine::World& world = engine::World::Current();
        engine::GameObject* root = world.CreateGameObject("Bomb", parent);
        auto* bomb = root->AddComponent<Bomb>();

        // Everything seen sits on the platform's top, not at its centre.
        engine::GameObject* landing = world.CreateGameObject("Landing", &root->transform());
        landing->transform().SetLocalPosition({0, kBombLandingLift, 0});
        // The shadow marks the landing point from the moment the bomb is placed.
        auto* shadow = landing->AddComponent<engine::BlobShadow>();
        shadow->radius = 0.95f;
        shadow->opacity = 0.6f;

        engine::GameObject* body = world.CreateGameObject("Body", &landing->transform());
        // Measured from the landing point: with the lift, the body starts 0.35 + 6 = 6.35 above
        // the bomb's origin.
        body->transform().SetLocalPosition({0, kBombDropHeight, 0});
        body->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Sphere(0.55f, 16, 10),
                                                 MapBuilder::Paint(engine::Color::FromBytes(40, 40, 48)));
        // Fuse and spark hang under the body so that they move and hide with it. Their offsets add
        // up: the spark sits 0.6 + 0.2 = 0.8 above the body's centre, clear of its 0.55 radius.
        engine::GameObject* fuse = world.CreateGameObject("Fuse", &body->transform());
        fuse->transform().SetLocalPosition({0, 0.6f, 0});
        fuse->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Cylinder(0.09f, 0.3f, 8),
                                                 MapBuilder::Paint(engine::Color::FromBytes(150, 110, 70)));
        engine::GameObject* spark = world.CreateGameObject("Spark", &fuse->transform());
        spark->transform().SetLocalPosition({0, 0.2f, 0});
        auto glow = engine::Material::Create(engine::Color::FromBytes(255, 200, 60), "spark");
        glow->emission = engine::Color::FromBytes(255, 170, 40);
        glow->unlit = true;
        spark->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Sphere(0.12f, 8, 6), glow);
        // Only the body is switched off; the landing point stays active, so the shadow shows while
        // the bomb is still hidden.
        body->SetActive(false);

        engine::GameObject* fxPoint = world.CreateGameObject("ExplosionFx", &landing->transform());
        fxPoint->transform().SetLocalPosition({0, 0.3f, 0});
        bomb->bomb = &body->transform();
        bomb->explosionFxSpawn = &fxPoint->transform();
        bomb->explosionFx = Explosion;
        return root;
    };
}

}  // namespace game
