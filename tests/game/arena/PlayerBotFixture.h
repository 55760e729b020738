#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/Bot.h"
#include "game/arena/GrabPack.h"
#include "game/arena/Player.h"
#include "game/arena/RagDollController.h"
#include "game/arena/Scanner.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game::testing {

// The real arena with a built (not started) ordinary level, and the means to
// steer the player and to put bots where a test needs them.
class PlayerBotTest : public ArenaWorldTest {
protected:
    PlayerBotTest() {
        Build(1);
        Frames(2);
        player = Player::Instance.Get();
    }

    // The ordinary level built again with that many bots.
    void Rebuild(int botCount) {
        config->Levels[0].BotAmount = botCount;
        Build(1);
        Frames(2);
        player = Player::Instance.Get();
    }

    // The stick held at (horizontal, vertical) until told otherwise.
    void Stick(float horizontal, float vertical) {
        world->System<engine::InputSystem>().OnStick(0, engine::Vec2(horizontal, vertical));
    }

    // The level's bots, woken, one placed at each of the given points and
    // told to wait there (an order holds for 10 s); the others parked far
    // away on kinematic bodies, out of the way.
    std::vector<Bot*> PlaceBots(const std::vector<engine::Vec3>& points) {
        std::vector<Bot*> placed;
        auto& bots = controller->GetBots();
        for (std::size_t index = 0; index < bots.size(); ++index) {
            Bot* bot = bots[index].Get();
            bot->gameObject().SetActive(true);
            if (index < points.size()) {
                bot->transform().SetPosition(points[index]);
                placed.push_back(bot);
            } else {
                bot->transform().SetPosition(engine::Vec3(40.0f + 3.0f * static_cast<float>(index), 0, 40));
                bot->GetComponent<engine::Rigidbody>()->SetKinematic(true);
            }
        }
        Frames(1);
        for (Bot* bot : placed)
            bot->SetDestination(bot->transform().position());
        return placed;
    }

    // Every bot out of the live list but those given.
    void KeepOnly(const std::vector<Bot*>& keep) {
        auto bots = controller->GetBots();
        for (const auto& bot : bots) {
            if (std::find(keep.begin(), keep.end(), bot.Get()) == keep.end())
                controller->RemoveBot(bot.Get());
        }
    }

    Player* player = nullptr;
};

}  // namespace game::testing
