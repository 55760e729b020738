#pragma once

#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/core/Singleton.h"
#include "game/core/SkinPreview.h"

namespace game {

class SkinManager;

// The figure the shop shows: a character in the skin being looked at, idle
// or dancing.
class PlayerPreview : public Singleton<PlayerPreview>, public SkinPreview {
public:
    engine::Ref<SkinManager> skinManager;

    void SetSkin(Skin skin) override;
    void Idle() override;
    void Dance() override;

private:
    void Play(const char* state);
};

}  // namespace game
