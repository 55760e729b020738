/*
 * Deals colors to the grid, drops and restores platforms, and picks points for racers to run to. A
 * drop hangs the platforms of other colors under one container, sinks it with a single tween and
 * then hides it; EnableAllPlatform undoes this. Whether a platform is down is told by its parent,
 * not by a flag. Colors are compared by address, so callers must pass the pointers that were
 * dealt.
 */
#include "game/colorrace/ColorRacePlatformController.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/core/ConfigManager.h"

namespace game {

namespace {
constexpr float kSideStep = 1.5f;   // a forward point strays this far to either side
constexpr float kBehindMargin = 1;  // a safe platform this little behind still counts
}  // namespace

void ColorRacePlatformController::Start() {
    RandomizeColor();
}

std::vector<const ColorPlatformConfig*> ColorRacePlatformController::Colors() const {
    std::vector<const ColorPlatformConfig*> colors;
    if (ConfigManager* config = ConfigManager::Instance()) {
        // Bound by reference, because the pointers must lead to the config's own entries; they
        // hold only while that list is not reallocated.
        for (const ColorPlatformConfig& color : config->gameCfg.colorPlatformConfigs)
            colors.push_back(&color);
    }
    return colors;
}

// With 4 columns, indices 0 to 3 are block 0 and 4 to 7 block 1. The floor of 1 prevents a
// division by zero.
int ColorRacePlatformController::BlockOf(int platformIndex) const {
    return platformIndex / std::max(1, gridLayout.columns);
}

void ColorRacePlatformController::RandomizeColor() {
    const std::vector<const ColorPlatformConfig*> colors = Colors();
    if (colors.empty()) {
        engine::Log::Error("ColorRacePlatformController: no colors to deal");
        return;
    }
    std::map<const ColorPlatformConfig*, int> lastUse;
    // Every color starts as if used in row 0. With maxRowBetweenSameColor at 2, nothing is forced
    // before row 2, where a color unused since row 0 gives 2 - 0 and is due, while one used in row
    // 1 gives 1 and waits.
    for (const ColorPlatformConfig* color : colors)
        lastUse[color] = 0;
    std::vector<const ColorPlatformConfig*> deck = colors;
    engine::Random& random = engine::Random::Shared();
    for (int platformIndex = 0; platformIndex < static_cast<int>(platforms.size()); ++platformIndex) {
        if (deck.empty())
            deck = colors;
        const int pickIndex = random.Range(0, static_cast<int>(deck.size()));
        const int block = BlockOf(platformIndex);
        const ColorPlatformConfig* chosen = nullptr;
        for (const ColorPlatformConfig* color : colors) {
            if (block - lastUse[color] >= maxRowBetweenSameColor) {
                chosen = color;
                break;
            }
        }
        // A forced color is the first overdue one in config order, and it leaves the deck
        // untouched, so its card can still come up later.
        if (!chosen) {
            chosen = deck[pickIndex];
            deck.erase(deck.begin() + pickIndex);
        }
        if (ColorRacePlatform* platform = platforms[platformIndex].Get())
            platform->SetPlatformConfig(chosen);
        lastUse[chosen] = block;
    }
}

void ColorRacePlatformController::EnableAllPlatform() {
    // A drop still sinking would otherwise hide the container again after this.
    _drop.Kill();
    if (engine::Transform* container = fallingPlatformContainer.Get()) {
        container->gameObject().SetActive(true);
        // The container returns to its origin while the dropped platforms still hang under it, so
        // they rise with it before they change parent.
        container->SetLocalPosition(engine::Vec3(0, 0, 0));
    }
    for (const auto& platform : platforms) {
        if (platform)
            platform->transform().SetParent(&transform());
    }
}

void ColorRacePlatformController::SetActivePlatform(const ColorPlatformConfig* color) {
    // Starting from a whole grid brings back platforms of the called color that an earlier call
    // had dropped.
    EnableAllPlatform();
    engine::Transform* container = fallingPlatformContainer.Get();
    if (!color || !container)
        return;
    for (const auto& platform : platforms) {
        if (platform && platform->PlatformConfig() != color)
            platform->transform().SetParent(container);
    }
    // The callback runs after the sinking, when the container may be gone, so it holds a checked
    // reference.
    engine::Ref<engine::Transform> dropped(container);
    _drop = engine::Tween::LocalMoveY(*container, -kDropDepth, kDropTime)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([dropped] {
                    if (dropped)
                        dropped->gameObject().SetActive(false);
                });
}

bool ColorRacePlatformController::anyDropped() const {
    const engine::Transform* container = fallingPlatformContainer.Get();
    // Platforms stay children of the hidden container, so this holds from the start of a drop
    // until the restore.
    return container && !container->children().empty();
}

engine::Vec3 ColorRacePlatformController::GetNearestPlatformPos(const engine::Vec3& currentPos,
                                                                const ColorPlatformConfig* color) const {
    const ColorRacePlatform* candidate = nullptr;
    float candidateDistance = 0;
    for (const auto& platform : platforms) {
        if (!platform || platform->PlatformConfig() != color)
            continue;
        const engine::Vec3 at = platform->transform().position();
        const float distance = glm::distance(at, currentPos);
        if (!candidate) {
            candidate = platform.Get();
            candidateDistance = glm::distance(at, currentPos);
            continue;
        }
        if (at.z > currentPos.z - kBehindMargin && distance < candidateDistance) {
            candidate = platform.Get();
            candidateDistance = distance;
        }
    }
    if (!candidate) {
        engine::Log::Error("ColorRacePlatformController: no platform has the color " +
                           (color ? color->colorName : std::string("(none)")));
        return currentPos;
    }
    return candidate->transform().position();
}

engine::Vec3 ColorRacePlatformController::GetRandomForwardPlatformPos(const engine::Vec3& currentPos,
                                                                      float minVerticalDistance,
                                                                      float maxVerticalDistance) const {
    engine::Random& random = engine::Random::Shared();
    const float z = random.Range(currentPos.z + minVerticalDistance, currentPos.z + maxVerticalDistance);
    // With 5 columns 2 apart the half width is 5: from x 4.5 on a grid centred at 0, a stray of +1
    // gives 5.5 and is held at 5. Only x is limited; z may pass the last row.
    const float halfWidth = static_cast<float>(gridLayout.columns) * 0.5f * gridLayout.columnSize;
    const float centre = transform().position().x;
    const float x = std::clamp(currentPos.x + random.Range(-kSideStep, kSideStep), centre - halfWidth,
                               centre + halfWidth);
    return {x, 0, z};
}

}  // namespace game
