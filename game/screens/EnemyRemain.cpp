#include "game/screens/EnemyRemain.h"

#include "engine/ui/Image.h"
#include "game/arena/GameController.h"

namespace game {

void EnemyRemain::UpdateStatus() {
    GameController* controller = GameController::Existing();
    const std::size_t left = controller ? controller->GetBots().size() : 0;
    for (std::size_t index = 0; index < enemyIcons.size(); ++index) {
        if (enemyIcons[index]) enemyIcons[index]->sprite = index < left ? alive : death;
    }
}

}  // namespace game
