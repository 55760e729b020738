#include "game/screens/EnemyRemain.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/GameController.h"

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
            rect->SetAnchoredPosition({(static_cast<float>(index) - (count - 1) / 2.0f) * step, 0});
        }
    }
}

void EnemyRemain::UpdateStatus() {
    GameController* controller = GameController::Existing();
    const std::size_t left = controller ? controller->GetBots().size() : 0;
    for (std::size_t index = 0; index < enemyIcons.size(); ++index) {
        if (engine::ui::Image* icon = enemyIcons[index].Get())
            icon->sprite = index < left ? alive : death;
    }
}

}  // namespace game
