#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"
#include "game/core/GameData.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows the backpack the person wears (UserData.currentBackpack) on the
// character's back: when it becomes enabled and again on every
// OnChangeSkin, until it is disabled.
class BackpackManager : public GameBehaviour {
public:
    struct Backpack {
        BACKPACK id = BACKPACK::BACKPACK1;
        engine::Ref<engine::GameObject> model;
    };
    std::vector<Backpack> backpacks;

    void OnEnable() override;
    void OnDisable() override;

    // Shows exactly the model of the worn backpack (none for NONE).
    void Refresh();

private:
    bool _listening = false;
};

}  // namespace game
