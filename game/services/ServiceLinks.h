#pragma once

namespace game {

struct GameLinks;

// Fills the core's entries into the services: GameServices::Init at start,
// the notification request, cancel and schedule calls, the remote ads switch
// and analytics events. The application calls it while wiring the game.
void LinkServices(GameLinks& links);

}  // namespace game
