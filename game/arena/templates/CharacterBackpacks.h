#pragma once

namespace engine {
class Transform;
}

namespace game {

class BackpackManager;

// The 8 backpacks (BACKPACK1 to BACKPACK8) under a character's back point,
// each hidden, listed in the backpack manager: a school bag, a jet pack, a
// turtle shell, angel wings, bat wings, a teddy bear, a guitar and a fish
// bowl.
void BuildBackpacks(engine::Transform& backPoint, BackpackManager& manager);

inline constexpr int kBackpackLookCount = 8;

}  // namespace game
