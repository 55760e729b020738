/*
 * Binds the script runner's two hooks to a world and a built-in player, and feeds scene loads into
 * the event log.
 */
#include "game/automation/AutomationHooks.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "game/automation/AutoPlayer.h"
#include "game/automation/GameSnapshot.h"

namespace game {

namespace {

void RecordScene(engine::Scene scene) {
    engine::EventLog::Record("scene", scene.name);
}

}  // namespace

AutomationHooks MakeAutomationHooks(engine::World& world, AutoPlayer& player) {
    AutomationHooks hooks;
    hooks.snapshot = [&world] { return GameSnapshot::Capture(world); };
    hooks.setAutoplay = [&player](bool on) { player.SetEnabled(on); };
    return hooks;
}

void RecordSceneLoads(engine::World& world) {
    // A free function has one address, so a repeated call hands over an equal handler rather than
    // a fresh lambda.
    world.scenes().sceneLoaded.Add(&RecordScene);
}

}  // namespace game
