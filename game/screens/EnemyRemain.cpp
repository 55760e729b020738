/*
 * Lays out and repaints the strip: ShowIcons sets places and visibility, while UpdateStatus,
 * called by the level flow's event between OnEnable and OnDisable, only swaps sprites.
 */
#include "game/screens/EnemyRemain.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/LevelFlow.h"

namespace game {

void EnemyRemain::ShowIcons(int count) {
    constexpr float kGap = 6;
    for (std::size_t index = 0; index < enemyIcons.size(); ++index) {
        engine::ui::Image* icon = enemyIcons[index].Get();
        if (!icon)
            continue;
        const bool shown = static_cast<int>(index) < count;
        icon->gameObject().SetActive(shown);
        // The shown icons sit centred in the strip, whatever their number.
        if (engine::ui::RectTransform* rect = icon->rectTransform(); rect && shown) {
            const float step = rect->size().x + kGap;
            // Three icons 60 wide have a step of 66 and sit at -66, 0 and 66; two sit at -33 and
            // 33.
            rect->SetAnchoredPosition({(static_cast<float>(index) - (count - 1) / 2.0f) * step, 0});
        }
    }
}

void EnemyRemain::UpdateStatus(int remaining) {
    for (std::size_t index = 0; index < enemyIcons.size(); ++index) {
        if (engine::ui::Image* icon = enemyIcons[index].Get())
            icon->sprite = static_cast<int>(index) < remaining ? alive : death;
    }
}

// A count announced while the strip is disabled is missed, and the sprites stay as they were.
void EnemyRemain::OnEnable() {
    LevelFlow::OnBotsRemaining.Add(this, &EnemyRemain::UpdateStatus);
}

void EnemyRemain::OnDisable() {
    LevelFlow::OnBotsRemaining.Remove(this, &EnemyRemain::UpdateStatus);
}

}  // namespace game
