#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace engine {

class GameObject;
class Transform;

// The event the smash sends at the moment its claws hit the ground.
inline constexpr const char* kGrabPackHitEvent = "SlapSound";

// The grab pack's state machine, on the bones "Pack", "Arm.L"/"Arm.R",
// "Forearm.L"/"Forearm.R" and "Claw.L"/"Claw.R".
//
// Parameters: "Smash" (trigger). States: "Rest" (start: arms folded over the
// shoulders, claws swaying above the head) and "Smash" (0.8 s: the arms rear
// back, slam down together in front of the wearer, hold and fold back). The
// trigger plays "Smash" from any state, restarting it; the smash sends
// kGrabPackHitEvent at 45 % of its time and returns to "Rest" at its end.
std::shared_ptr<const AnimatorController> GrabPackAnimatorController();

// Seconds of the smash and the normalised time of its hit.
inline constexpr float kGrabPackSmashLength = 0.8f;
inline constexpr float kGrabPackHitTime = 0.45f;

// Builds the pack under parent (meant for a humanoid's "BackPoint"): an
// object "GrabPack Rig" with a CharacterRig (parts sized for the default
// character: the pack sits against the back, each arm is two segments of
// 0.7 and a claw, reaching about a metre in front of the wearer in the slam)
// and an Animator playing GrabPackAnimatorController. Returns the rig object.
GameObject* BuildGrabPackRig(Transform* parent);

}  // namespace engine
