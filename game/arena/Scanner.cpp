/*
 * Turns an attack into a list of bots for the grab pack and withholds the player's control until
 * the pack reports that it is done. SetVisible has to run first, because it alone binds the pack,
 * and Smash does nothing without one.
 */
#include "game/arena/Scanner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/GrabPack.h"
#include "game/arena/Player.h"

namespace game {

void Scanner::Start() {
    _isSmashing = false;
    _collider = GetComponent<engine::Collider>();
    if (!_visibilitySet)
        SetVisible(false);
}

void Scanner::SetVisible(bool visible) {
    _visibilitySet = true;
    gameObject().SetActive(visible);
    if (graphic)
        graphic->SetActive(visible);
    Bind();
}

void Scanner::Bind() {
    Player* player = Player::Instance.Get();
    _grabPack = player ? player->GetGrabPack() : nullptr;
    if (!_grabPack)
        return;
    // The pack may still carry the handler of an earlier bind. Clearing the signal keeps repeated
    // SetVisible calls from stacking handlers, but it also drops every other listener of OnFinish.
    _grabPack->OnFinish.RemoveAll();
    _grabPack->OnFinish.Add(this, 0, [this] {
        _isSmashing = false;
        if (Player* current = Player::Instance.Get())
            current->controlAllow = true;
    });
}

std::vector<Bot*> Scanner::Targets() const {
    std::vector<Bot*> targets;
    GameController* arena = GameController::Existing();
    // Before Start has cached the collider, it is looked up on the spot.
    engine::Collider* zone = _collider ? _collider.Get() : GetComponent<engine::Collider>();
    if (!arena || !zone)
        return targets;
    const engine::Bounds box = zone->bounds();
    for (const auto& bot : arena->GetBots()) {
        if (bot && box.Contains(bot->transform().position()))
            targets.push_back(bot.Get());
    }
    return targets;
}

void Scanner::Smash() {
    if (_isSmashing || !_grabPack)
        return;
    _isSmashing = true;
    if (Player* player = Player::Instance.Get())
        player->controlAllow = false;
    _grabPack->Smash(Targets());
}

}  // namespace game
