/*
 * Runs particle effects in small throwaway worlds and checks their seeding, lifetime, emission and
 * drawing. Adding the component already plays a burst, so tests that want their own settings stop
 * and clear it first, change the settings, then call Play. Time passes either through
 * World::StepFrame, which also carries out the self-destruction, or through Simulate on the
 * component alone. Live particles are read back from particles(), or from the render system's draw
 * list where their space matters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::vector<Vec3> RunPositions(ParticlePreset preset, std::uint64_t seed) {
    // The seed has to be set before the component is added, because the burst that draws the
    // random numbers plays on enable. Every run then ages 20 frames, a third of a second, so two
    // results differ only by preset and seed.
    ParticleSystem::SeedRandom(seed);
    World world;
    GameObject* object = world.CreateGameObject("fx");
    auto* particles = object->AddComponent<ParticleSystem>(preset);
    for (int frame = 0; frame < 20; ++frame)
        world.StepFrame(1.0 / 60);
    std::vector<Vec3> positions;
    for (const Particle& particle : particles->particles())
        positions.push_back(particle.position);
    return positions;
}

TEST(ParticleSystem, SameSeedSameEffectAndTheGamesDrawsAreLeftAlone) {
    Random::Shared().Seed(3);
    const auto first = RunPositions(ParticlePreset::Confetti, 7);
    EXPECT_FALSE(first.empty());
    // Both sides take the first number after seed 3, so they match only if the effect drew nothing
    // from the shared generator.
    EXPECT_EQ(Random::Shared().NextUInt(), Random(3).NextUInt())
        << "the effect took none of the game's draws";
    // RunPositions seeds again on each call, so this run starts from the same state as the first
    // one rather than going on from it.
    EXPECT_EQ(first, RunPositions(ParticlePreset::Confetti, 7));
    EXPECT_NE(first, RunPositions(ParticlePreset::Confetti, 8));
}

TEST(ParticleSystem, EveryPresetBurstsOnEnableAndEndsByItself) {
    const std::pair<ParticlePreset, const char*> presets[] = {
        {ParticlePreset::Confetti, "confetti"},      {ParticlePreset::HitSpark, "hit spark"},
        {ParticlePreset::DeathPuff, "death puff"},   {ParticlePreset::Explosion, "explosion"},
        {ParticlePreset::GrowthGlow, "growth glow"}, {ParticlePreset::UnlockBurst, "unlock burst"},
    };
    for (const auto& [preset, name] : presets) {
        SCOPED_TRACE(name);
        World world;
        GameObject* object = world.CreateGameObject("fx");
        auto* particles = object->AddComponent<ParticleSystem>(preset);
        particles->destroyWhenFinished = true;
        // Checked before a frame is stepped, so what is counted here is the burst from enabling
        // alone.
        EXPECT_EQ(static_cast<int>(particles->particles().size()), particles->settings.burst);
        // The Ref turns false once the object is destroyed, which a raw pointer could not tell.
        // The loop stops there, or after 360 frames, which is six seconds.
        const Ref<GameObject> alive(object);
        for (int frame = 0; frame < 60 * 6 && alive; ++frame)
            world.StepFrame(1.0 / 60);
        EXPECT_FALSE(alive) << "still playing after six seconds";
    }
}

TEST(ParticleSystem, ParticlesAgeFadeAndDie) {
    World world;
    GameObject* object = world.CreateGameObject("fx");
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->Stop(true);  // the default burst played on enable
    particles->settings.burst = 5;
    particles->settings.lifetimeMin = particles->settings.lifetimeMax = 1;
    particles->settings.gravity = {0, -10, 0};
    particles->settings.speedMin = particles->settings.speedMax = 0;
    particles->settings.emitter = EmitterShape::Point;
    particles->settings.fadeOut = 0.5f;
    particles->settings.endSize = 3;
    particles->settings.duration = 0.5f;
    particles->Play();
    // At age 0.75 of a one second life, a quarter of the life is left. Over a fade of 0.5 that
    // gives alpha 0.25 / 0.5 = 0.5, and the size factor is 1 + (3 - 1) * 0.75 = 2.5. The 0.5 s
    // cycle is over too, so emission has ended while the particles still live.
    particles->Simulate(0.75f);
    ASSERT_EQ(particles->particles().size(), 5u);
    const Particle& particle = particles->particles().front();
    EXPECT_LT(particle.position.y, 0);
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(particle.size, particle.startSize * 2.5f, 1e-4f);
    EXPECT_FALSE(particles->isEmitting());
    // The age becomes 1.05, past the lifetime of 1, and with the last particle gone the system no
    // longer counts as playing.
    particles->Simulate(0.3f);
    EXPECT_TRUE(particles->particles().empty());
    EXPECT_FALSE(particles->isPlaying());
}

TEST(ParticleSystem, RateEmitsOnlyDuringTheCycleAndLoopsRestartIt) {
    World world;
    GameObject* object = world.CreateGameObject("fx");
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->Stop(true);  // the default burst played on enable
    particles->settings.burst = 0;
    particles->settings.rate = 10;
    particles->settings.duration = 1;
    particles->settings.lifetimeMin = particles->settings.lifetimeMax = 10;
    particles->Play();
    for (int step = 0; step < 8; ++step)
        particles->Simulate(0.25f);
    // Two seconds were simulated, but the cycle lasts one: 1 s * 10 a second. A lifetime of 10 s
    // keeps deaths out of the count.
    EXPECT_EQ(particles->particles().size(), 10u);

    particles->settings.loop = true;
    particles->settings.burst = 3;
    particles->Clear();
    particles->Play();
    // Ten steps of 0.25 s make 2.5 s, so cycles begin at 0, 1 and 2 s and the third is still
    // running.
    for (int step = 0; step < 10; ++step)
        particles->Simulate(0.25f);
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_EQ(particles->particles().size(), 3u * 3 + 25u);  // three bursts, ten a second for 2.5 s
    particles->Stop(true);
    EXPECT_FALSE(particles->isPlaying());
}

TEST(ParticleSystem, LocalSpaceParticlesMoveWithTheirObjectWorldSpaceOnesStay) {
    World world;
    auto& system = world.System<RenderSystem>();
    GameObject* object = world.CreateGameObject("fx");
    auto* local = object->AddComponent<ParticleSystem>(ParticlePreset::GrowthGlow);
    auto* worldSpace = object->AddComponent<ParticleSystem>(ParticlePreset::HitSpark);
    // Finds the owner's draw by the address of its particle list, since both systems sit on the
    // same object. The far-off vector stands for no draw found.
    auto drawnFirst = [&](const ParticleSystem* owner) {
        for (const ParticleDraw& draw : system.BuildDrawList().particles) {
            if (draw.particles == &owner->particles())
                return Vec3(draw.toWorld * Vec4(draw.particles->front().position, 1));
        }
        return Vec3(1e9f);
    };
    const Vec3 localBefore = drawnFirst(local);
    const Vec3 worldBefore = drawnFirst(worldSpace);
    // No frame is stepped between the two readings, so the particles do not age and the object's
    // move is the one thing that can change a drawn position.
    object->transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(drawnFirst(local).x, localBefore.x + 10, 1e-4f);
    EXPECT_EQ(drawnFirst(worldSpace), worldBefore);
}

}  // namespace
}  // namespace engine
