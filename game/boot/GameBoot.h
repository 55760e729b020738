#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/challenge/ChallengeCourse.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

// Factories of the scenes that other parts of the game build; empty ones are
// built as a bare scene with a camera.
struct SceneFactories {
    std::function<void(engine::World&)> gameplay;
    std::function<void(engine::World&)> colorRace;
    std::function<void(engine::World&)> challenge;
};

// The game's composition root: registers the four scenes by build index
// (Splash 0, Gameplay 1, ColorRace 2, Challenge 3) and fills the core's
// upward links with the parts of the game built on top of it. Content must
// already be loaded. Returns nothing on success, or why the game cannot boot.
std::optional<std::string> BootGame(engine::World& world);
// The same with the challenge course already read (BootContent).
std::optional<std::string> BootGame(engine::World& world, ChallengeCourse::ReadResult course);

// The factories BootGame registers; the arena and the side modes install
// theirs here before BootGame runs.
SceneFactories& Scenes();

// Builds the persistent managers of the Splash scene into the world.
void BuildSplashScene(engine::World& world);

}  // namespace game
