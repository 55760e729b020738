#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

// The money counter: a label that shows the balance and, whenever money
// changes, rolls its number to the new balance in 0.2 s. Listens to the
// hub's money signal while active.
class MoneyTween : public GameBehaviour {
public:
    static constexpr float kRollTime = 0.2f;

    engine::Ref<engine::ui::Label> moneyText;

    // The number the label shows now.
    int currentMoney() const { return _currentMoney; }

    void OnEnable() override;
    void OnDisable() override;

    // A money counter in the game's look, under parent: a dark pill with the
    // coin icon on its left and the rolling number. The coin is where flying
    // coins land (MoneyClaimFx::moneyIcon).
    struct Built {
        MoneyTween* counter = nullptr;
        engine::ui::Image* coin = nullptr;
    };
    static Built Build(engine::Transform& parent);

private:
    void OnMoneyChange(bool changed);
    void Write(int money);

    int _currentMoney = 0;
    engine::TweenHandle _count;
};

}  // namespace game
