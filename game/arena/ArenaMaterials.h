#pragma once

#include <memory>

#include "game/core/ConfigTypes.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
struct Material;
}  // namespace engine

namespace game {

// The named materials the arena's content refers to (the sticker plates of
// the themes) and the blank plate, shared for the run. Materials are plain
// data: nothing here needs a renderer.
class ArenaMaterials {
public:
    // The plate material of that name; the blank plate (and a warning once
    // per name) for a name the game does not know.
    static std::shared_ptr<engine::Material> Get(const MaterialId& id);
    // The plain plate shown between rounds.
    static std::shared_ptr<engine::Material> Blank();
    // Whether a plate material of that name exists.
    static bool Has(const MaterialId& id);
};

// Puts a sticker (plate material and picture) on a plate and its picture,
// or clears them back to the blank plate and no picture. Either renderer
// may be null.
void ShowSticker(engine::MeshRenderer* plate, engine::SpriteRenderer* picture, const MaterialId& material,
                 const SpriteId& sprite);
void ClearSticker(engine::MeshRenderer* plate, engine::SpriteRenderer* picture,
                  const std::shared_ptr<engine::Material>& blank);

}  // namespace game
