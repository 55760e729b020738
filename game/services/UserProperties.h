#pragma once

namespace game {

// Names of the analytics user properties the game sets (prefixed when sent).
struct UserProperties {
    static constexpr const char* gameVersion = "AppVersion";
    static constexpr const char* lastTimeLogin = "LastTimeLogin";
};

}  // namespace game
