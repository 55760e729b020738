#pragma once

#include <string_view>

namespace game {

// The developers' keys: restart the level, the next level, the next bonus
// level, and the kill rank's extra kills. They are off in a player's game;
// the app turns them on for a developer (--debug-keys). Even then a key
// typed into a text field stays in the field.
class DebugKeys {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // The key (a lower-case key name) went down this frame and counts as a
    // developer's key.
    static bool Pressed(std::string_view key);
};

}  // namespace game
