/*
 * Builds the eight platform materials once and looks them up by name, so all platforms of a color
 * draw with the same shared material.
 */
#include "game/colorrace/ColorRaceMaterials.h"

#include <map>

#include "engine/render/Material.h"

namespace game {

namespace {

// The glow is 12 percent of the tint: a channel at 1.0 emits 0.12 and one at 0.5 emits 0.06, so
// the hue stays the same.
std::shared_ptr<engine::Material> Platform(const char* name, engine::Color color) {
    auto material = engine::Material::Create(color, name);
    // A touch of self-light keeps the far end of the track from going murky in the fog.
    material->emission = engine::Color(color.r * 0.12f, color.g * 0.12f, color.b * 0.12f, 1);
    return material;
}

// The table is filled on the first call and kept for the rest of the run. Since a lookup hands out
// the shared object, changing it changes every platform that uses it.
const std::map<MaterialId, std::shared_ptr<engine::Material>>& Table() {
    static const std::map<MaterialId, std::shared_ptr<engine::Material>> table = {
        {"race_yellow", Platform("race_yellow", engine::Color::FromBytes(0xFF, 0xE1, 0x4D))},
        {"race_green", Platform("race_green", engine::Color::FromBytes(0x4C, 0xD9, 0x64))},
        {"race_red", Platform("race_red", engine::Color::FromBytes(0xD6, 0x3A, 0x2F))},
        {"race_purple", Platform("race_purple", engine::Color::FromBytes(0x3A, 0x23, 0x90))},
        {"race_blue", Platform("race_blue", engine::Color::FromBytes(0x2F, 0x7B, 0xEA))},
        {"race_orange", Platform("race_orange", engine::Color::FromBytes(0xFF, 0x8A, 0x1F))},
        {"race_pink", Platform("race_pink", engine::Color::FromBytes(0xFF, 0x8F, 0xC8))},
        {"race_white", Platform("race_white", engine::Color::FromBytes(0xF4, 0xF4, 0xEE))},
    };
    return table;
}

}  // namespace

std::shared_ptr<engine::Material> ColorRaceMaterials::Get(const MaterialId& id) {
    const auto& table = Table();
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

bool ColorRaceMaterials::Has(const MaterialId& id) {
    return Table().count(id) != 0;
}

}  // namespace game
