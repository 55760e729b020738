/*
 * Fills a scene with nothing but a camera that clears to one flat color, named after the scene.
 */
#include "game/screens/ComingSoonScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

void BuildComingSoonScene(engine::World& world, SceneIndex scene) {
    engine::GameObject* holder = world.CreateGameObject(std::string(SceneIndexName(scene)) + " Camera");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->clearMode = engine::Camera::ClearMode::SolidColor;
    // Any scene other than ColorRace gets the second color, so a further side mode would share it
    // with Challenge.
    camera->backgroundColor = scene == SceneIndex::ColorRace ? engine::Color::FromBytes(0x5B, 0x3F, 0xB8)
                                                             : engine::Color::FromBytes(0x1F, 0x7A, 0x8C);
}

}  // namespace game
