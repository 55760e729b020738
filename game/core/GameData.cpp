/*
 * Starts a new player's logout time at the device's local now.
 */
#include "game/core/GameData.h"

#include "game/core/GameHost.h"

namespace game {

UserData::UserData() : lastTimeLogOut(LocalDateTime::Now(GameHost::DeviceClock())) {}

}  // namespace game
