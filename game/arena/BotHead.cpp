/*
 * Keeps a flag that the bot's get-up routine polls, and passes the fall trigger on to the owning
 * bot, which ignores repeats.
 */
#include "game/arena/BotHead.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/Bot.h"
#include "game/arena/CharacterContacts.h"

namespace game {

void BotHead::OnCollisionEnter(const engine::Collision& collision) {
    if (IsTagged(collision, ArenaTags::kPlatform))
        isOnPlatform = true;
}

void BotHead::OnCollisionStay(const engine::Collision& collision) {
    // Repeating the flag on stay matters when the head lies across two platforms: leaving one
    // clears it, and the contact with the other sets it again.
    if (IsTagged(collision, ArenaTags::kPlatform))
        isOnPlatform = true;
}

void BotHead::OnCollisionExit(const engine::Collision& collision) {
    if (IsTagged(collision, ArenaTags::kPlatform))
        isOnPlatform = false;
}

void BotHead::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(ArenaTags::kFall))
        return;
    if (Bot* bot = gameObject().GetComponentInParent<Bot>())
        bot->Fall();
}

}  // namespace game
