#pragma once

#include "engine/core/World.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// The characters' effects. The hit spark and the death puff are templates
// made where they happen; they remove themselves when they are over. The
// confetti and the growth glow stay on the player and play when asked.
engine::Template HitSparkTemplate();
engine::Template DeathPuffTemplate();
engine::ParticleSystem* AddConfetti(engine::Transform& parent);
engine::ParticleSystem* AddGrowthGlow(engine::Transform& parent);

}  // namespace game
