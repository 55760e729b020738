/*
 * Gathers the state of the running game into one JSON object by reading the managers, players and
 * controllers of the arena, the challenge course and the color race. Each source may be absent,
 * and its fields then become null instead of being left out, so a record has the same keys in
 * every mode. The object keeps insertion order, which makes the order of the assignments in
 * Capture the order of the keys in the log. Moving a statement changes the text of the record.
 */
#include "game/automation/GameSnapshot.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/arena/GameController.h"
#include "game/arena/Player.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlayer.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace game {

namespace {

// The name is copied into a string, and a missing panel becomes JSON null, which a check can tell
// from any name.
nlohmann::ordered_json PanelName(const UIPanel* panel) {
    if (!panel)
        return nullptr;
    return std::string(UiPanelTypeName(panel->GetId()));
}

// Millimetres keep the log readable; the run is deterministic either way.
// (Adding 0 turns a rounded -0 into 0.)
double Millimetres(float value) {
    // Widened to double first, so the scaling adds no float error. 1.23456 becomes 1.235; -0.0004
    // rounds to -0, which the last addition makes 0.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0 + 0.0;
}

// The names of the owned entries of an unlock list, in enumeration order.
template <typename Name>
nlohmann::ordered_json OwnedNames(const std::vector<int>& status, Name name) {
    // Starts as an array, so that a player who owns nothing gives [] and not null.
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    for (std::size_t index = 0; index < status.size(); ++index) {
        // The index is the id of the item and 1 means owned; other values are skipped. A list of
        // 0, 1, 1 yields the names of ids 1 and 2.
        if (status[index] == 1)
            owned.push_back(name(static_cast<int>(index)));
    }
    return owned;
}

// The wheel's, the daily reward's and the online gift's counters, stamps and ready flags; the play time
// rounded to three decimals like the positions.
void AddRewardTimers(nlohmann::ordered_json& state, const GameManager* manager) {
    // One null test on the manager covers the user data too, as it is a member of the manager. The
    // explicit JSON wrapping below gives both branches of each conditional a common type.
    const UserData* user = manager ? &manager->data.user : nullptr;
    state["numSpin"] = user ? nlohmann::ordered_json(user->numSpin) : nullptr;
    state["numDailyReward"] = user ? nlohmann::ordered_json(user->numDailyReward) : nullptr;
    state["lastFreeSpinTime"] = user ? nlohmann::ordered_json(user->lastFreeSpinTime) : nullptr;
    state["lastDailyRewardClaim"] = user ? nlohmann::ordered_json(user->lastDailyRewardClaim) : nullptr;
    state["playTime"] = user ? nlohmann::ordered_json(Millimetres(user->playTime)) : nullptr;
    state["freeSpin"] = manager ? nlohmann::ordered_json(manager->freeSpin) : nullptr;
    state["claimDailyReward"] = manager ? nlohmann::ordered_json(manager->claimDailyReward) : nullptr;
    state["claimGift"] = manager ? nlohmann::ordered_json(manager->claimGift) : nullptr;
}

}  // namespace

nlohmann::ordered_json GameSnapshot::Capture(engine::World& world) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["scene"] = world.scenes().GetActiveScene().name;

    const GUIManager* gui = GUIManager::Existing();
    state["screen"] = gui ? PanelName(gui->GetCurrentScreen()) : nullptr;
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    if (gui) {
        // Entries whose panel is gone are skipped, so the array can be shorter than the manager's
        // list.
        for (const auto& popup : gui->showingPopups()) {
            if (const UIPanel* panel = popup.Get())
                popups.push_back(PanelName(panel));
        }
    }
    state["popups"] = std::move(popups);

    const GameManager* manager = GameManager::Existing();
    state["level"] = manager ? nlohmann::ordered_json(manager->data.user.level) : nullptr;

    GameController* arena = GameController::Existing();
    state["levelType"] =
        arena ? nlohmann::ordered_json(std::string(LevelTypeName(arena->currentLevelType))) : nullptr;
    state["money"] = manager ? nlohmann::ordered_json(manager->data.user.money) : nullptr;
    state["lifetimeKills"] = manager ? nlohmann::ordered_json(manager->data.user.killCount) : nullptr;

    const Player* player = Player::Instance.Get();
    ChallengeGameController* course = ChallengeGameController::Instance.Get();
    // The runner is reached through the course, so without a course the lives are null as well.
    const ChallengePlayer* runner = course ? course->player() : nullptr;
    state["levelKills"] = player ? nlohmann::ordered_json(player->killCount) : nullptr;
    int botsAlive = 0;
    if (arena) {
        // Empty entries in the list do not count: five entries of which two are null give 3.
        for (const auto& bot : arena->GetBots())
            botsAlive += bot ? 1 : 0;
    }
    state["botsAlive"] = arena ? nlohmann::ordered_json(botsAlive) : nullptr;
    if (player || runner) {
        // The challenge runner goes first when both exist. The enclosing test guarantees that at
        // least one of the two pointers can be read.
        const engine::Vec3 at = runner ? runner->transform().position() : player->transform().position();
        state["playerPosition"] = {Millimetres(at.x), Millimetres(at.y), Millimetres(at.z)};
    } else {
        state["playerPosition"] = nullptr;
    }
    state["isGameStart"] = arena ? nlohmann::ordered_json(arena->isGameStart()) : nullptr;
    state["isLevelPass"] = arena ? nlohmann::ordered_json(arena->isLevelPass()) : nullptr;
    // The challenge course: lives left, progress, the last checkpoint reached.
    state["lives"] = runner ? nlohmann::ordered_json(runner->Health()) : nullptr;
    state["progress"] = course ? nlohmann::ordered_json(Millimetres(course->Progress())) : nullptr;
    // -1 stands both for no course and for no checkpoint reached yet, and both are written as
    // null. Index 0 is a real checkpoint, hence the test for >= 0 below.
    const int checkpoint = course ? course->CurrentCheckPointIndex() : -1;
    state["checkpoint"] = checkpoint >= 0 ? nlohmann::ordered_json(checkpoint) : nullptr;
    state["challengeTrophies"] =
        manager ? nlohmann::ordered_json(manager->data.user.challengeTrophyCount) : nullptr;
    if (manager) {
        // The positions in the two status lists are cast straight to the enums, so the lists must
        // stay in enumeration order.
        const UserData& user = manager->data.user;
        state["skinsOwned"] =
            OwnedNames(user.skinStatus1, [](int id) { return SkinName(static_cast<Skin>(id)); });
        state["backpacksOwned"] =
            OwnedNames(user.backPackStatus1, [](int id) { return BackpackName(static_cast<BACKPACK>(id)); });
        state["currentSkin"] = SkinName(user.currentSkin1);
        state["currentBackpack"] = BackpackName(user.currentBackpack);
    } else {
        // The same four keys in the same order as in the branch above, so the layout does not
        // depend on the manager.
        for (const char* field : {"skinsOwned", "backpacksOwned", "currentSkin", "currentBackpack"})
            state[field] = nullptr;
    }

    const ColorRaceGameController* race = ColorRaceGameController::Instance.Get();
    // Null without a race and also between calls; platformsDown tells the two apart, being null
    // only without a race.
    const ColorPlatformConfig* called = race ? race->announcedColor() : nullptr;
    state["announcedColor"] = called ? nlohmann::ordered_json(called->colorName) : nullptr;
    state["platformsDown"] = race ? nlohmann::ordered_json(race->isPlatformFalling) : nullptr;
    const ColorRacePlayer* racer = race ? race->player() : nullptr;
    state["racerZ"] = racer ? nlohmann::ordered_json(Millimetres(racer->transform().position().z)) : nullptr;
    state["finishZ"] = race ? nlohmann::ordered_json(Millimetres(race->finishZ())) : nullptr;
    state["colorRaceTrophies"] =
        manager ? nlohmann::ordered_json(manager->data.user.colorRaceTrophyCount) : nullptr;
    // Comes last, so the reward fields close the record.
    AddRewardTimers(state, manager);
    return state;
}

}  // namespace game
