/*
 * Gives a bot's label a random name and attaches it to the head of the bot above it in the
 * hierarchy.
 */
#include "game/colorrace/ColorRaceBotName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/colorrace/ColorRaceBot.h"
#include "game/util/Utils.h"

namespace game {

void ColorRaceBotName::Start() {
    ColorRaceBot* bot = gameObject().GetComponentInParent<ColorRaceBot>();
    follow = bot ? bot->GetHeadTrans() : nullptr;
    text = Utils::GetRandomName();
    mainCamera = engine::Camera::main();
    // Without a bot there is no head to measure or stand over, so scale and position stay as they
    // were.
    if (follow) {
        initScale = follow->lossyScale().y;
        transform().SetPosition(follow->position() + offset);
    }
}

}  // namespace game
