#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace engine {

// The state machine every playable character runs (arena player and bots,
// racers, the challenge player), on the humanoid rig's bones.
//
// Parameters: "Speed" (float: 0 stands, up to 1 runs, -1 dances), "RandomPose"
// (float: 0 plain idle, 1...5 an idle pose held while standing), "Dancing"
// (float: 0...6 picks a dance, -1 the backpack preview pose), "Jump" (trigger).
//
// States: "Idle" (start), "Idle Pose 1"..."Idle Pose 5", "Run" (stride
// blended by Speed), the dances "Salsa Dancing", "Hip Hop Dancing",
// "Robot Dancing", "Chicken Dancing", "Twist Dancing", "Disco Dancing",
// "Wave Dancing", "Backpack Preview", "Jump" and "Fall".
//
// Standing states move among each other by Speed (above 0.1 runs) and
// RandomPose (the nearest whole pose number); Speed below -0.5 dances from
// any state (Dancing picks which, -1 the preview) and back above it returns
// to "Idle"; the Jump trigger plays "Jump", then one loop of "Fall", then
// "Idle". The look-at pass turns "Spine" and "Head".
std::shared_ptr<const AnimatorController> CharacterAnimatorController();

// The shop's preview figure: states "Idle" (start) and "Salsa Dancing",
// switched only by Play, so a dance keeps going whatever the parameters say.
// Declares the same three floats as the character controller, so a skin
// change can copy them over.
std::shared_ptr<const AnimatorController> PreviewAnimatorController();

}  // namespace engine
