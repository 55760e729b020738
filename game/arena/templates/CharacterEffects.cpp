/*
 * Builds particle effects in two ways. OneShot wraps a name and a preset in a template that spawns
 * a fresh, self-destroying effect on each call, while Standing attaches one emitter at a fixed
 * local position and hands it back to be played later. The public functions choose the name,
 * preset and height.
 */
#include "game/arena/templates/CharacterEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

engine::Template OneShot(const char* name, engine::ParticlePreset preset) {
    // Captures the pointer, not the text, so a name must outlive its template; string literals do.
    return [name, preset](engine::Transform* parent) {
        // With no parent there is no object to take the world from, so the current one is used.
        engine::World& world = parent ? parent->gameObject().world() : engine::World::Current();
        engine::GameObject* effect = world.CreateGameObject(name, parent);
        auto* particles = effect->AddComponent<engine::ParticleSystem>(preset);
        particles->destroyWhenFinished = true;
        return effect;
    };
}

engine::ParticleSystem* Standing(engine::Transform& parent, const char* name, engine::ParticlePreset preset,
                                 const engine::Vec3& position) {
    engine::GameObject* effect = parent.gameObject().world().CreateGameObject(name, &parent);
    effect->transform().SetLocalPosition(position);
    auto* particles = effect->AddComponent<engine::ParticleSystem>(preset);
    // Keeps the emitter idle until it is asked to play.
    particles->playOnAwake = false;
    return particles;
}

}  // namespace

engine::Template HitSparkTemplate() {
    return OneShot("Hit Spark", engine::ParticlePreset::HitSpark);
}

engine::Template DeathPuffTemplate() {
    return OneShot("Death Puff", engine::ParticlePreset::DeathPuff);
}

engine::ParticleSystem* AddConfetti(engine::Transform& parent) {
    return Standing(parent, "Confetti", engine::ParticlePreset::Confetti, engine::Vec3(0, 2.4f, 0));
}

engine::ParticleSystem* AddGrowthGlow(engine::Transform& parent) {
    return Standing(parent, "Growth Glow", engine::ParticlePreset::GrowthGlow, engine::Vec3(0, 0.05f, 0));
}

}  // namespace game
