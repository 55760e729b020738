/*
 * Holds the registered animators and evaluates each one with the frame's scaled or unscaled delta
 * time, as its update mode asks. Add ignores an animator that is already listed, so none holds two
 * entries.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
    }
}

void AnimationSystem::Remove(Animator& animator) {
    auto found = std::find(_animators.begin(), _animators.end(), &animator);
    if (found == _animators.end())
        return;
    // Erasing during the pass would shift later animators down and make the loop skip one, so the
    // entry is only blanked here; AfterLateUpdate erases the blanks when the pass is over.
    if (_evaluating) {
        *found = nullptr;
    } else {
        _animators.erase(found);
    }
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(std::count_if(
        _animators.begin(), _animators.end(), [](const Animator* animator) { return animator != nullptr; }));
}

void AnimationSystem::AfterLateUpdate() {
    const TimeState& time = _world.time();
    _evaluating = true;
    // Animators enabled during the pass join it at the end.
    for (std::size_t index = 0; index < _animators.size(); ++index) {
        Animator* animator = _animators[index];
        if (!animator)
            continue;
        float deltaTime = animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                                   : time.deltaTime;
        animator->Evaluate(deltaTime);
    }
    _evaluating = false;
    std::erase(_animators, nullptr);
}

}  // namespace engine
