#pragma once

#include "game/automation/ScriptRunner.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class AutoPlayer;

// What scripts ask of the game beyond panels and input: "snapshot" records
// the GameSnapshot of the world, "autoplay" switches the given built-in
// player. Both must outlive the hooks.
AutomationHooks MakeAutomationHooks(engine::World& world, AutoPlayer& player);

// From now on every scene that becomes active in the world is a "scene"
// record (named after the scene) of the current event log. Calling it again
// adds nothing.
void RecordSceneLoads(engine::World& world);

}  // namespace game
