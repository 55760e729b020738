/*
 * Start subscribes to the level flow's knock-outs and makes the notice transparent; each knock-out
 * then picks a picture and restarts two independent tweens, the fade on the canvas group and the
 * slide on the graphic.
 */
#include "game/screens/KillNotif.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/LevelFlow.h"

namespace game {

namespace {
constexpr float kFadeInTime = 0.3f;
constexpr float kFadeOutTime = 1.2f;
constexpr float kSlideTime = 1;
}  // namespace

void KillNotif::Start() {
    Instance = this;
    // Heard from now on, shown or not, for as long as the notice lives.
    LevelFlow::OnKnockOut.Add(this, &KillNotif::SetKillNotif);
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (_canvasGroup)
        _canvasGroup->alpha = 0;
}

void KillNotif::SetKillNotif(int killCount) {
    const int shown = std::min(killCount, static_cast<int>(killImages.size()));
    for (std::size_t index = 0; index < killImages.size(); ++index) {
        // With three pictures a count of 5 is clamped to 3 and picks index 2. A count of 0 matches
        // none, because index + 1 starts at 1.
        if (killImages[index])
            killImages[index]->SetActive(static_cast<int>(index) + 1 == shown);
    }

    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        // Without this, a fade-out left from the previous knock-out would pull alpha down against
        // the new fade-in.
        tweens.Kill(group);
        group->alpha = 0;
        // The group may be destroyed before the fade-in completes, so the callback checks a Ref.
        engine::Ref<engine::ui::CanvasGroup> fading(group);
        engine::ui::UiTweens::Fade(*group, 1, kFadeInTime).OnComplete([fading] {
            if (fading)
                engine::ui::UiTweens::Fade(*fading, 0, kFadeOutTime).SetEase(engine::Ease::InExpo);
        });
    }
    if (graphicTrans && startTrans && endTrans) {
        tweens.Kill(graphicTrans.Get());
        graphicTrans->SetPosition(startTrans->position());
        engine::Tween::Move(*graphicTrans, endTrans->position(), kSlideTime).SetEase(engine::Ease::OutExpo);
    }
}

}  // namespace game
