/*
 * Starts the slam animation and the squash of the bots in the same call, while the slap sound
 * waits for the animator's hit event. Completion comes back through callbacks handed to the bots,
 * which pass it on to OnFinish.
 */
#include "game/arena/GrabPack.h"

#include "engine/anim/Animator.h"
#include "engine/anim/GrabPackRig.h"
#include "engine/core/GameObject.h"
#include "game/arena/Bot.h"
#include "game/audio/AudioAssistant.h"

namespace game {

void GrabPack::Start() {
    _animator = graphic ? graphic->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!_animator)
        _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (_animator)
        _animator->onEvent.Add(this, &GrabPack::OnAnimationEvent);
    if (!_visibilitySet)
        SetVisible(false);
}

void GrabPack::SetVisible(bool visible) {
    _visibilitySet = true;
    if (visible && _animator) {
        // A slam asked for while the pack was put away must not play when it shows.
        _animator->ResetTrigger("Smash");
    }
    if (graphic)
        graphic->SetActive(visible);
}

bool GrabPack::isVisible() const {
    return graphic && graphic->activeInHierarchy();
}

void GrabPack::Smash(const std::vector<Bot*>& bots) {
    if (_animator) {
        _animator->ResetTrigger("Smash");
        _animator->SetTrigger("Smash");
    }
    // With no bots no callback would ever come, so OnFinish goes out here, before Smash returns.
    if (bots.empty()) {
        OnFinish.Dispatch();
        return;
    }
    // A squash can finish after this pack is destroyed, so the callbacks hold a Ref and test it; a
    // plain this would dangle.
    engine::Ref<GrabPack> self(this);
    for (Bot* bot : bots) {
        bot->Smashed([self] {
            if (self)
                self->OnFinish.Dispatch();
        });
    }
}

void GrabPack::SlapSound() {
    if (graphic && graphic->activeInHierarchy())
        AudioAssistant::Shot(TypeSound::Slap);
}

void GrabPack::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == engine::kGrabPackHitEvent)
        SlapSound();
}

}  // namespace game
