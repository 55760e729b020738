/*
 * Keeps one process-wide table of layer names and turns names into layer numbers and bit masks.
 * NameToLayer is a linear search over that table, and both GetMask and the duplicate check in
 * SetLayerName rely on it.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::LayerCount>& LayerNames() {
    // Built on first use. Slot 3 and slots 6 to 31 start as empty strings, which means unnamed.
    static std::array<std::string, LayerMask::LayerCount> names = [] {
        std::array<std::string, LayerMask::LayerCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in the starting table.
    if (name.empty())
        return -1;
    const auto& names = LayerNames();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[layer] == name)
            return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount)
        return {};
    return LayerNames()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Names on layers 0 and 4 give 1 | 16 = 17; a repeated name sets the same bit again.
        bits |= 1u << layer;
    }
    return LayerMask(bits);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return false;
    }
    if (name.empty()) {
        Log::Warning("LayerMask::SetLayerName: a layer name cannot be empty");
        return false;
    }
    const int owner = NameToLayer(name);
    // Giving a layer the name it already has passes this check and succeeds.
    if (owner >= 0 && owner != layer) {
        Log::Warning("LayerMask::SetLayerName: \"" + std::string(name) + "\" already names layer " +
                     std::to_string(owner));
        return false;
    }
    LayerNames()[layer] = std::string(name);
    return true;
}

}  // namespace engine
