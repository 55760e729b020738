#include "game/arena/MiniPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/arena/GameController.h"

namespace game {

namespace {
constexpr float kSinkDepth = 0.1f;
constexpr float kSinkTime = 0.2f;
constexpr float kBeforeFlash = 0.3f;  // seconds from the touch to the flash
constexpr float kFlashTime = 0.5f;    // seconds of flashing before the tile goes

bool MatchEnded() {
    GameController* controller = GameController::Existing();
    return controller && controller->isLevelPass();
}
}  // namespace

void MiniPlatform::Awake() {
    disappear = false;
    if (platformRenderer && graphicMaterial)
        platformRenderer->SetSharedMaterial(graphicMaterial);
}

engine::Routine MiniPlatform::Disappear() {
    // The routine runs on the character, so the tile may be destroyed (a
    // rebuilt level) while it waits: every resumption checks it first.
    engine::Ref<MiniPlatform> self(this);
    if (disappear)
        co_return;
    disappear = true;
    if (MatchEnded())
        co_return;

    if (platformRenderer) {
        engine::Tween::MoveY(platformRenderer->transform(), transform().position().y - kSinkDepth, kSinkTime);
    }
    co_await engine::WaitForSeconds{kBeforeFlash};
    if (!self)
        co_return;
    if (flashEffect)
        flashEffect->overlay = 1;
    co_await engine::WaitForSeconds{kFlashTime};
    if (!self)
        co_return;
    if (!MatchEnded())
        self->world().Destroy(&self->gameObject());
}

}  // namespace game
