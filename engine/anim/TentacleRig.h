#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace engine {

class GameObject;
class Transform;

inline constexpr int kTentacleSegments = 4;

// A decorative tentacle: the bones "Segment.0" (base) to "Segment.3" (tip),
// each pointing up from the last. Parameter "Tentacle" (float 0...3) picks
// and blends four ways of moving (a slow sway, a side wave, a curl, a
// spiral); the one looping state "Wiggle" lasts 1 s at speed 1, so the usual
// playback speeds of 0.1...0.15 give a lazy motion of 7 to 10 s a loop.
std::shared_ptr<const AnimatorController> TentacleAnimatorController();

// Builds a tentacle of the given length under parent: an object "Tentacle
// Rig" with a CharacterRig (capsule segments, thinning to the tip) and an
// Animator playing TentacleAnimatorController. Returns the rig object.
GameObject* BuildTentacleRig(Transform* parent, float length = 0.6f, float radius = 0.05f);

}  // namespace engine
