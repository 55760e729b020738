/*
 * Restarts the number's pop-in on each call, so one object can serve a whole count.
 */
#include "game/arena/CountDownTimer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioAssistant.h"

namespace game {

namespace {
constexpr float kPopTime = 0.3f;
}

void CountDownTimer::SetTimer(int n) {
    AudioAssistant::Shot(TypeSound::Tick);
    if (text)
        text->text = std::to_string(n);
    engine::Transform& self = transform();
    // A pop still running from the previous number would keep writing the scale beside the new
    // one, so it is ended first.
    engine::Tween::Kill(&self);
    self.SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(self, 1.0f, kPopTime).SetEase(engine::Ease::InSine);
}

}  // namespace game
