/*
 * Drops a bomb's body to the height of its origin with a delayed tween, then sets off the blast. A
 * bomb joins the world's BombList on waking and leaves it on destruction. The landing callback
 * checks its reference first, so a bomb destroyed in mid-fall neither explodes nor calls
 * onComplete.
 */
#include "game/arena/Bomb.h"

#include "game/arena/BombList.h"
#include "game/arena/CameraJuice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/VLVibrate.h"

namespace game {

void Bomb::Awake() {
    world().System<BombList>().Add(*this);
}

void Bomb::OnDestroy() {
    if (BombList* bombs = world().FindSystem<BombList>())
        bombs->Remove(*this);
}

void Bomb::BombFall(float duration, float delay, std::function<void()> onComplete) {
    engine::Ref<Bomb> self(this);
    auto explode = [self, onComplete = std::move(onComplete)] {
        if (!self)
            return;
        AudioAssistant::Shot(TypeSound::Boom);
        VLVibrate::Haptic(VlHapticTypes::MediumImpact);
        CameraJuice::Shake(0.6f);
        // Fetched while the bomb is still there, since the bomb is destroyed below.
        engine::World& world = self->world();
        if (self->explosionFx) {
            const engine::Vec3 at =
                self->explosionFxSpawn ? self->explosionFxSpawn->position() : self->transform().position();
            world.Instantiate(self->explosionFx, at, engine::Quaternion::identity);
        }
        world.Destroy(&self->gameObject());
        // Runs after the bomb's destruction, so the callback must not rely on the bomb.
        if (onComplete)
            onComplete();
    };
    if (!bomb) {
        engine::Log::Warning("Bomb: no body to drop; the bomb explodes where it stands, on time");
        // Matches the tween's landing time: delay 1 and duration 1 explode after 2 s.
        engine::Tween::DelayedCall(delay + duration, std::move(explode), false);
        return;
    }
    engine::Ref<engine::Transform> body = bomb;
    engine::Tween::LocalMoveY(*bomb, 0.0f, duration)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(delay)
        .OnStart([body] {
            if (body)
                body->gameObject().SetActive(true);
        })
        .OnComplete(std::move(explode));
}

}  // namespace game
