#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class Bomb;

// The world's bombs, kept by the bombs themselves (in the order they woke),
// so that whoever watches them each frame need not look through every object.
class BombList : public engine::FrameSystem {
public:
    explicit BombList(engine::World& /*world*/) {}

    void Add(Bomb& bomb);
    void Remove(const Bomb& bomb);
    // The bombs whose object is active and not on its way out.
    std::vector<const Bomb*> Live() const;

private:
    std::vector<engine::Ref<Bomb>> _bombs;
};

}  // namespace game
