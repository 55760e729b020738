/*
 * Walks the platform list in order, skipping entries whose platform is gone, to recolor the level
 * or collect what is left.
 */
#include "game/arena/Map.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/Platform.h"

namespace game {

void Map::SetRandomPlatformsColor() {
    if (platformColors.empty())
        return;
    // The upper bound is exclusive, so four colors give an index from 0 to 3.
    const engine::Color color =
        platformColors[engine::Random::Shared().Range(0, static_cast<int>(platformColors.size()))];
    for (const auto& platform : platforms) {
        if (!platform)
            continue;
        if (auto* renderer = platform->GetComponent<engine::MeshRenderer>())
            renderer->material().color = color;
    }
}

std::vector<Platform*> Map::LivePlatforms() const {
    std::vector<Platform*> live;
    live.reserve(platforms.size());
    for (const auto& platform : platforms) {
        if (platform)
            live.push_back(platform.Get());
    }
    return live;
}

}  // namespace game
