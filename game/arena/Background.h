#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IKController;

// The scenery around the arena, one template per theme: the big board that
// announces the round's sticker, billboards, and optionally a scenery
// character that turns its head towards the player.
class Background : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> boardContainer;        // hidden in bonus levels
    engine::Ref<engine::MeshRenderer> boardBgRend;         // plate: the announced sticker's material
    engine::Ref<engine::SpriteRenderer> boardStickerRend;  // picture: the announced sticker's sprite
    engine::Ref<IKController> ikController;                // none when the theme has no watcher
};

}  // namespace game
