#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 physics layers: bit i stands for layer i, so 1 << 8 selects
// layer 8 and 0 selects nothing. Converts to and from the bare bit pattern so
// fields authored as numbers (256) and masks built from names mix freely.
//
// Layer names are project settings shared by every world: the engine names
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI";
// the game registers its own with SetLayerName at start-up.
struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
    // What ray and shape casts see unless told otherwise: everything but "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~IgnoreRaycastLayer;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}
    constexpr operator std::uint32_t() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && (value & (1u << layer)) != 0;
    }

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out (with a warning).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31). Refuses, with a warning, an out-of-range layer,
    // an empty name, or a name another layer already has.
    static bool SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
