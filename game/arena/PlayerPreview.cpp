/*
 * Passes the shop's requests to the figure's skin manager, whose current group supplies the
 * animator; without a manager or an animator each call does nothing.
 */
#include "game/arena/PlayerPreview.h"

#include "engine/anim/Animator.h"
#include "game/arena/SkinManager.h"

namespace game {

void PlayerPreview::SetSkin(Skin skin) {
    if (skinManager)
        skinManager->SetSkin(skin, false);
}

void PlayerPreview::Idle() {
    Play("Idle");
}

void PlayerPreview::Dance() {
    Play("Salsa Dancing");
}

void PlayerPreview::Play(const char* state) {
    if (engine::Animator* animator = skinManager ? skinManager->animator() : nullptr)
        animator->Play(state);
}

}  // namespace game
