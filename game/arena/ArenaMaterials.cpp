/*
 * Holds the sticker plate materials in one table built on first use, and puts them on plates or
 * takes them off again. Lookups hand out shared pointers into that table, so plates with the same
 * name share one material, and changing it changes them all.
 */
#include "game/arena/ArenaMaterials.h"

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// The glow is 15% of the plate's own colour: a channel of 0.8 gives off 0.12.
std::shared_ptr<engine::Material> Plate(const char* name, engine::Color color) {
    auto material = engine::Material::Create(color, name);
    // Plates are read from far away: a touch of self-light keeps them clear in the shade.
    material->emission = engine::Color(color.r * 0.15f, color.g * 0.15f, color.b * 0.15f, 1);
    return material;
}

const std::map<MaterialId, std::shared_ptr<engine::Material>>& Table() {
    static const std::map<MaterialId, std::shared_ptr<engine::Material>> table = {
        {"plate_blank", Plate("plate_blank", engine::Color::FromBytes(246, 246, 240))},
        {"plate_cream", Plate("plate_cream", engine::Color::FromBytes(255, 238, 196))},
        {"plate_sand", Plate("plate_sand", engine::Color::FromBytes(250, 214, 158))},
        {"plate_sky", Plate("plate_sky", engine::Color::FromBytes(190, 226, 255))},
        {"plate_mint", Plate("plate_mint", engine::Color::FromBytes(196, 244, 218))},
        {"plate_night", Plate("plate_night", engine::Color::FromBytes(96, 110, 186))},
    };
    return table;
}

}  // namespace

// Does not return null: an unknown name gets the blank plate.
std::shared_ptr<engine::Material> ArenaMaterials::Get(const MaterialId& id) {
    const auto& table = Table();
    if (auto found = table.find(id); found != table.end())
        return found->second;
    static std::set<MaterialId> warned;
    // insert reports true only for a name not seen before, which limits the warning to once per
    // name.
    if (warned.insert(id).second)
        engine::Log::Warning("ArenaMaterials: no plate material named \"" + id + "\"");
    return Blank();
}

std::shared_ptr<engine::Material> ArenaMaterials::Blank() {
    // at() throws for a missing key, so the table must keep its "plate_blank" entry.
    return Table().at("plate_blank");
}

bool ArenaMaterials::Has(const MaterialId& id) {
    return Table().count(id) != 0;
}

void ShowSticker(engine::MeshRenderer* plate, engine::SpriteRenderer* picture, const MaterialId& material,
                 const SpriteId& sprite) {
    if (plate)
        plate->SetSharedMaterial(ArenaMaterials::Get(material));
    // The picture comes from the sticker library of the world the renderer lives in.
    if (picture)
        picture->sprite = picture->world().System<engine::RenderSystem>().stickers().Get(sprite);
}

// The caller supplies the blank material; it is not looked up here.
void ClearSticker(engine::MeshRenderer* plate, engine::SpriteRenderer* picture,
                  const std::shared_ptr<engine::Material>& blank) {
    if (plate)
        plate->SetSharedMaterial(blank);
    if (picture)
        picture->sprite = engine::Sprite{};
}

}  // namespace game
