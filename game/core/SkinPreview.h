#pragma once

#include "game/core/GameData.h"

namespace game {

// The 3D figure that wears a skin for a panel (the unlock progress, the
// shop). The characters' code builds it; panels reach it through this face
// without including the characters.
class SkinPreview {
public:
    virtual ~SkinPreview() = default;

    // Shows the skin, keeping the current animation values.
    virtual void SetSkin(Skin skin) = 0;
    // Plays "Idle" / "Salsa Dancing" at once.
    virtual void Idle() = 0;
    virtual void Dance() = 0;

    // The active preview in the loaded scenes, or null.
    static SkinPreview* Existing();
};

}  // namespace game
