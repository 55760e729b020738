#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

// The effects the game plays.
enum class ParticlePreset : std::uint8_t {
    Confetti,
    HitSpark,
    DeathPuff,
    Explosion,
    GrowthGlow,
    UnlockBurst
};

// The picture of one particle, drawn procedurally by the backend.
enum class ParticleShape : std::uint8_t { Disc, Square, Star };

// Where particles start and which way they fly.
enum class EmitterShape : std::uint8_t {
    Point,       // at the origin, in every direction
    Sphere,      // inside the radius, flying outwards
    Hemisphere,  // like Sphere, upper half only
    Cone,        // from a disc of the radius, up within coneAngle of +Y
    Ring,        // on a horizontal circle of the radius, up within coneAngle of +Y
};

// One effect's tuning. Ranges pick uniformly between min and max per particle.
struct ParticleSettings {
    float duration = 1;  // seconds of one emission cycle
    bool loop = false;   // start a new cycle when one ends
    int burst = 10;      // particles at the start of every cycle
    float rate = 0;      // more particles per second during a cycle
    int maxParticles = 256;
    float lifetimeMin = 1, lifetimeMax = 1;     // seconds
    float speedMin = 1, speedMax = 2;           // world units per second
    float sizeMin = 0.1f, sizeMax = 0.2f;       // world units (diameter)
    float endSize = 1;                          // size at the end of life, times the start size
    float spinMin = 0, spinMax = 0;             // degrees per second
    Vec3 gravity{0, 0, 0};                      // world units per second squared
    float drag = 0;                             // share of the speed lost per second
    std::vector<Color> colors{Color::White()};  // each particle takes one
    bool useEndColor = false;                   // blend towards endColor over life
    Color endColor = Color::White();
    float fadeOut = 0.3f;  // last share of life over which alpha goes to 0
    EmitterShape emitter = EmitterShape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25;  // degrees, Cone and Ring
    ParticleShape shape = ParticleShape::Disc;
    bool additive = false;   // glowing (added) rather than blended
    bool worldSpace = true;  // false: particles move with the object
};

// One live particle (in world space, or in the object's space when not worldSpace).
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color startColor;
    Color color;  // current, with fade
    float age = 0;
    float lifetime = 1;
    float startSize = 0.1f;
    float size = 0.1f;   // current
    float rotation = 0;  // degrees
    float spin = 0;
};

// A CPU-simulated particle effect. Every random draw goes through
// Random::Shared(), so a headless run with a seed repeats exactly.
// Simulated in Update with the game's frame time.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticlePreset preset) : settings(Preset(preset)) {}

    ParticleSettings settings;
    bool playOnAwake = true;           // Play when the component becomes active
    bool destroyWhenFinished = false;  // the object is destroyed once a non-looping effect is over

    static ParticleSettings Preset(ParticlePreset preset);
    // Particles draw from a random source of their own, never the game's:
    // how many a system emits follows the frames drawn. Reseeds it (a reset
    // of the process state restores the default seed).
    static void SeedRandom(std::uint64_t seed);

    // Starts a new cycle (the burst fires at once); keeps live particles.
    void Play();
    // Stops emitting; live particles finish unless clear is set.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emitting, or particles still alive.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    bool isEmitting() const { return _emitting; }

    // Advances the effect by dt seconds (Update calls it with the frame time).
    void Simulate(float dt);
    const std::vector<Particle>& particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
};

}  // namespace engine
