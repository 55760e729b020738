#pragma once

#include <optional>

#include "engine/core/MathUtil.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace game {

// The play field as a tap sees it.
namespace PlayField {

// A screen pixel where a press lands on the play field rather than on the
// interface: looked for from just below the middle of the screen outwards.
// None when the interface covers every point tried.
std::optional<engine::Vec2> FreePixel(engine::World& world, const engine::InputSystem& input);

}  // namespace PlayField

}  // namespace game
