/*
 * Hands out material ids from one process-wide counter and builds shared materials, whose
 * constructor draws the id.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {

// fetch_add returns the value before the increment, so ids start at 1 and two threads cannot get
// the same one.
std::uint64_t Material::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

std::shared_ptr<Material> Material::Create(const Color& color, std::string name) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->name = std::move(name);
    return material;
}

}  // namespace engine
