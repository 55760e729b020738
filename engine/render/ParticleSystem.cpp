/*
 * Runs particle effects on the CPU: settings decide how many particles are born and how, and live
 * ones are stepped until their lifetime ends. Enabling the component registers it with the render
 * system and may start a cycle; each update then hands the frame time to the simulation, which
 * emits, moves and fades, and removes expired particles, in that order. Births from bursts and
 * from the steady rate go through one emit routine that enforces the particle cap. All systems
 * draw from one shared random generator, so the order in which they emit affects what each gets.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t kParticleSeed = 0x5EED5;
// The function-local static is built on first use, so code running during static initialisation
// can call this regardless of the order in which globals are set up.
Random& ParticleRandom() {
    static Random random(kParticleSeed);
    return random;
}
// The variable exists only for the side effect of its initialiser, which registers the reseeding
// at program start.
[[maybe_unused]] const bool kReset = ProcessState::Register([] { ParticleRandom().Seed(kParticleSeed); });

const std::vector<Color> kFestive{Color::FromBytes(255, 71, 87),   Color::FromBytes(255, 200, 40),
                                  Color::FromBytes(46, 213, 115),  Color::FromBytes(30, 144, 255),
                                  Color::FromBytes(255, 107, 205), Color::FromBytes(255, 140, 30)};

// A direction within angle degrees of +Y.
Vec3 UpCone(Random& random, float angleDegrees) {
    const float cosMax = std::cos(std::clamp(angleDegrees, 0.0f, 180.0f) * Mathf::Deg2Rad);
    const float cosTheta = random.Range(cosMax, 1.0f);
    // Rounding can push the difference slightly below zero, and the square root would then be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, 2 * Mathf::Pi);
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

// Each case overrides only what differs from the ParticleSettings defaults, so changing a default
// also changes the presets that leave it unset. A value outside the enum returns plain defaults.
ParticleSettings ParticleSystem::Preset(ParticlePreset preset) {
    ParticleSettings s;
    switch (preset) {
        case ParticlePreset::Confetti:
            s.burst = 90;
            s.lifetimeMin = 2.2f, s.lifetimeMax = 3.2f;
            s.speedMin = 5, s.speedMax = 9;
            s.sizeMin = 0.12f, s.sizeMax = 0.2f;
            s.spinMin = 180, s.spinMax = 720;
            s.gravity = {0, -6, 0};
            s.drag = 0.9f;
            s.colors = kFestive;
            s.emitter = EmitterShape::Cone;
            s.radius = 0.3f;
            s.coneAngle = 35;
            s.shape = ParticleShape::Square;
            break;
        case ParticlePreset::HitSpark:
            // With no rate set, duration adds no particles; it is how long the system counts as
            // emitting, and the loop period if looping is turned on.
            s.duration = 0.2f;
            s.burst = 14;
            s.lifetimeMin = 0.18f, s.lifetimeMax = 0.35f;
            s.speedMin = 4, s.speedMax = 8;
            s.sizeMin = 0.08f, s.sizeMax = 0.16f;
            s.endSize = 0.2f;
            // Strong drag keeps sparks close: at speed 8 and lifetime 0.35, travel stays below 8 /
            // 3 * (1 - e^-1.05), about 1.7 units.
            s.drag = 3;
            s.colors = {Color::White(), Color(1, 0.9f, 0.4f)};
            s.fadeOut = 0.5f;
            s.emitter = EmitterShape::Point;
            s.additive = true;
            break;
        case ParticlePreset::DeathPuff:
            s.duration = 0.3f;
            s.burst = 18;
            s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
            s.speedMin = 1, s.speedMax = 2.5f;
            s.sizeMin = 0.35f, s.sizeMax = 0.6f;
            s.endSize = 1.8f;
            s.gravity = {0, 0.8f, 0};
            s.drag = 2;
            s.colors = {Color::White(), Color(0.88f, 0.88f, 0.92f)};
            s.fadeOut = 0.6f;
            s.radius = 0.3f;
            break;
        case ParticlePreset::Explosion:
            s.duration = 0.4f;
            s.burst = 45;
            s.lifetimeMin = 0.4f, s.lifetimeMax = 1.0f;
            s.speedMin = 3, s.speedMax = 8;
            s.sizeMin = 0.5f, s.sizeMax = 1.0f;
            s.endSize = 2.2f;
            s.gravity = {0, 1, 0};
            s.drag = 2.5f;
            s.colors = {Color(1, 0.92f, 0.3f), Color(1, 0.6f, 0.1f), Color(0.95f, 0.25f, 0.1f)};
            s.useEndColor = true;
            s.endColor = Color(0.3f, 0.28f, 0.3f);
            s.fadeOut = 0.5f;
            s.radius = 0.4f;
            break;
        case ParticlePreset::GrowthGlow:
            s.duration = 0.6f;
            s.burst = 24;
            // The rate adds to the burst: 24 at once plus 20 * 0.6 = 12 over the cycle, about 36
            // in total.
            s.rate = 20;
            s.lifetimeMin = 0.6f, s.lifetimeMax = 1.0f;
            s.speedMin = 0.8f, s.speedMax = 1.6f;
            s.sizeMin = 0.12f, s.sizeMax = 0.22f;
            s.endSize = 0.4f;
            s.gravity = {0, 1.5f, 0};
            s.colors = {Color(1, 0.86f, 0.3f), Color(0.7f, 1, 0.35f)};
            s.emitter = EmitterShape::Ring;
            s.radius = 0.6f;
            s.coneAngle = 15;
            s.additive = true;
            s.worldSpace = false;
            break;
        case ParticlePreset::UnlockBurst:
            s.duration = 0.5f;
            s.burst = 60;
            s.lifetimeMin = 0.8f, s.lifetimeMax = 1.4f;
            s.speedMin = 3, s.speedMax = 6;
            s.sizeMin = 0.15f, s.sizeMax = 0.3f;
            s.endSize = 0.3f;
            // A range across zero makes some particles turn one way and some the other.
            s.spinMin = -180, s.spinMax = 180;
            s.gravity = {0, -1, 0};
            s.drag = 1.5f;
            s.colors = {Color(1, 0.84f, 0.2f), Color::White(), Color(0.4f, 0.9f, 1), Color(1, 0.5f, 0.8f)};
            s.shape = ParticleShape::Star;
            s.additive = true;
            break;
    }
    return s;
}

// Calling this during a running cycle restarts the clock, drops the fractional particle still owed
// and adds another burst on top of the live particles, up to the cap.
void ParticleSystem::Play() {
    _emitting = true;
    _cycleTime = 0;
    _emitDebt = 0;
    Emit(settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear)
        _particles.clear();
}

void ParticleSystem::SeedRandom(std::uint64_t seed) {
    ParticleRandom().Seed(seed);
}

void ParticleSystem::Emit(int count) {
    Random& random = ParticleRandom();
    // Births beyond the cap are dropped, not postponed: with 250 of 256 alive, a burst of 60
    // yields 6. The lower bound of 0 covers a cap lowered beneath the current live count.
    const int room = std::max(settings.maxParticles - static_cast<int>(_particles.size()), 0);
    count = std::min(count, room);
    const Transform& own = transform();
    for (int index = 0; index < count; ++index) {
        Particle particle;
        Vec3 offset(0);
        Vec3 direction(0, 1, 0);
        switch (settings.emitter) {
            case EmitterShape::Point:
                direction = random.onUnitSphere();
                break;
            case EmitterShape::Sphere:
            case EmitterShape::Hemisphere:
                direction = random.onUnitSphere();
                if (settings.emitter == EmitterShape::Hemisphere)
                    direction.y = std::abs(direction.y);
                // The offset lies along the flight direction, which is what makes particles fly
                // outwards. A uniform distance also places them more densely near the centre.
                offset = direction * settings.radius * random.Range(0.0f, 1.0f);
                break;
            case EmitterShape::Cone: {
                const Vec2 disc = random.insideUnitCircle() * settings.radius;
                offset = {disc.x, 0, disc.y};
                direction = UpCone(random, settings.coneAngle);
                break;
            }
            case EmitterShape::Ring: {
                const float angle = random.Range(0.0f, 2 * Mathf::Pi);
                offset = {std::cos(angle) * settings.radius, 0, std::sin(angle) * settings.radius};
                direction = UpCone(random, settings.coneAngle);
                break;
            }
        }
        const float speed = random.Range(settings.speedMin, settings.speedMax);
        // World-space particles take the object's transform only at birth, so moving the object
        // later leaves them behind; otherwise the values stay in the object's space.
        if (settings.worldSpace) {
            particle.position = own.TransformPoint(offset);
            particle.velocity = own.TransformDirection(direction) * speed;
        } else {
            particle.position = offset;
            particle.velocity = direction * speed;
        }
        // The floor keeps the later division of age by lifetime defined when the settings give
        // zero.
        particle.lifetime = std::max(random.Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        particle.startSize = random.Range(settings.sizeMin, settings.sizeMax);
        particle.size = particle.startSize;
        particle.rotation = random.Range(0.0f, 360.0f);
        particle.spin = random.Range(settings.spinMin, settings.spinMax);
        const int colorCount = static_cast<int>(settings.colors.size());
        particle.startColor = colorCount > 0 ? settings.colors[random.Range(0, colorCount)] : Color::White();
        particle.color = particle.startColor;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0)
        return;
    if (_emitting) {
        _cycleTime += dt;
        if (settings.rate > 0) {
            // Only the part of the step inside the cycle earns particles. With duration 0.6, a
            // step of 0.04 starting at 0.58 counts 0.02 seconds, so a rate of 20 adds 0.4.
            _emitDebt += settings.rate * std::min(dt, std::max(settings.duration - (_cycleTime - dt), 0.0f));
            const int due = static_cast<int>(_emitDebt);
            // The fraction carries over so low rates still emit at short frames: 0.8 owed per step
            // gives 0 particles, then 1 with 0.6 left.
            _emitDebt -= static_cast<float>(due);
            Emit(due);
        }
        if (_cycleTime >= settings.duration) {
            if (settings.loop) {
                // Time past the end of the cycle is discarded, and one call starts at most one new
                // cycle.
                _cycleTime = 0;
                Emit(settings.burst);
            } else {
                _emitting = false;
            }
        }
    }

    // Velocity-proportional drag, integrated exactly per step so large steps stay stable.
    const float dragFactor = std::exp(-std::max(settings.drag, 0.0f) * dt);
    // Particles emitted earlier in this call are advanced by the full step too. Velocity is
    // updated before position, so the move uses the new velocity.
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * dragFactor + settings.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // Size runs linearly from the start size to endSize times it: start 0.5 with endSize 1.8
        // is 0.7 at half life.
        particle.size = particle.startSize * (1 + (settings.endSize - 1) * life);
        // Colour is rebuilt from startColor every step, so the alpha factor below doesn't compound
        // from frame to frame.
        Color color =
            settings.useEndColor ? Lerp(particle.startColor, settings.endColor, life) : particle.startColor;
        const float fadeStart = 1 - std::clamp(settings.fadeOut, 0.0f, 1.0f);
        // With fadeOut 0.3 the fade begins at life 0.7, and at 0.85 alpha is scaled by 0.15 / 0.3
        // = 0.5. A fadeOut of 0 skips this branch, as life is at most 1.
        if (life > fadeStart)
            color.a *= (1 - life) / std::max(1 - fadeStart, 1e-4f);
        particle.color = color;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Checked after expired particles are erased, so the object can go in the same step as its
    // last particle.
    if (destroyWhenFinished && !settings.loop && !isPlaying() && !gameObject().IsDestroyed()) {
        world().Destroy(&gameObject());
    }
}

// Registration hands over a raw pointer, which OnDisable takes back. Particles left from before a
// disable are still there when a new cycle starts here.
void ParticleSystem::OnEnable() {
    world().System<RenderSystem>().Register(this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    // The lookup can yield null, and then there is nothing to unregister from.
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

}  // namespace engine
