#pragma once

namespace game {

class UIPanel;

// Closes an open popup after seconds of game time, replacing an earlier
// timed close of the same panel. A popup closed by other means meanwhile is
// left alone: the timed close finds it already closed.
void CloseAfter(UIPanel& popup, float seconds);

}  // namespace game
