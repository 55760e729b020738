#pragma once

#include "engine/core/Object.h"
#include "game/core/ColorPlatformConfig.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One platform of the race's grid. Its color is one of the colors in play
// (compared by identity: the entry of GameConfig::colorPlatformConfigs); the
// grid deals it once per scene load.
class ColorRacePlatform : public GameBehaviour {
public:
    engine::Ref<engine::MeshRenderer> rend;          // the platform's body
    engine::Ref<engine::SpriteRenderer> symbolRend;  // the color's symbol on its top

    const ColorPlatformConfig* PlatformConfig() const { return _colorPlatformConfig; }
    // Takes the color: the body gets its material, the top its symbol.
    // Null leaves the platform without a color (and its look as it was).
    void SetPlatformConfig(const ColorPlatformConfig* color);

private:
    const ColorPlatformConfig* _colorPlatformConfig = nullptr;
};

}  // namespace game
