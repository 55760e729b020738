#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Animator;
class AnimatorController;
class Transform;
}  // namespace engine

namespace game {

// The swinging multiplier of the victory screen: a needle sweeps to and fro
// over sections (x2 x3 x4 x5 x4 x3 x2) and sets the multiplier of each
// section as it enters it. Stopping the animation freezes the needle, and
// the multiplier under it is the one a claim takes.
class MultiplierBar : public GameBehaviour {
public:
    // One section of the bar, left to right.
    struct Section {
        int multiplier = 1;
        float width = 100;  // canvas units
    };

    engine::Ref<engine::Animator> animator;  // sweeps the needle and calls SetMultiplier
    engine::ui::UiEvent<> onValueChange;     // after every SetMultiplier

    int CurrentMultiplier() const { return _currentMultiplier; }
    // Stores the multiplier and runs onValueChange.
    void SetMultiplier(int value);
    // The needle swings (speed 1); the section it stands in sets the multiplier at once.
    void StartAnim();
    // The needle stands still (speed 0).
    void StopAnim();

    // The sections of the game's bar and its width.
    static const std::vector<Section>& Sections();
    static float Width();
    // Seconds the needle takes to the right end and back.
    static constexpr float kSweepTime = 1.8f;
    // The needle's offset from the bar's centre at a point of its sweep (0...1).
    static float NeedleOffset(float sweep);
    // The multiplier of the section at an offset from the bar's centre.
    static int MultiplierAt(float offset);
    // The sweep: a looping state that moves the bone "Needle" and calls
    // "SetMultiplier" (intParameter = the multiplier) as it enters each section.
    static std::shared_ptr<const engine::AnimatorController> SweepController();

    // The bar in the game's look under parent: the sections with their
    // labels, the needle and its animator.
    static MultiplierBar* Build(engine::Transform& parent);

private:
    int _currentMultiplier = 0;
};

}  // namespace game
