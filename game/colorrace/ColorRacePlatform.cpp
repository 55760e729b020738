/*
 * Gives a platform its color by keeping the address of the config entry and dressing the body and
 * symbol from it, skipping a renderer that is not set.
 */
#include "game/colorrace/ColorRacePlatform.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/colorrace/ColorRaceMaterials.h"
#include "game/colorrace/ColorSymbols.h"
#include "game/ui/UiSprites.h"

namespace game {

void ColorRacePlatform::SetPlatformConfig(const ColorPlatformConfig* color) {
    _colorPlatformConfig = color;
    if (!color)
        return;
    if (engine::MeshRenderer* body = rend.Get()) {
        // An unknown name gives null, and the body keeps its old material.
        if (auto material = ColorRaceMaterials::Get(color->material))
            body->SetSharedMaterial(material);
    }
    if (engine::SpriteRenderer* symbol = symbolRend.Get())
        symbol->sprite = world().System<UiSprites>().Get(ColorSymbols::PictureName(color->symbol));
}

}  // namespace game
