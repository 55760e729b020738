#pragma once

#include <functional>

namespace game {

// The victory screen's way to ask the app for the kill cam: the app plays the
// run so far again in a viewer (which the game knows nothing of) and brings
// the player back. Whether the button shows must depend only on what a replay
// of the run meets too, so it follows Possible(), never on whether a handler
// listens: a replay presses the button as the run did, and nothing answers.
namespace KillCamRequest {

// The run records itself and the build has a viewer (not the browser's).
bool Possible();
// The app's answer to a press (null: none). It is called during the frame
// and must only take note: the run is torn down after the frame, if at all.
void SetHandler(std::function<void()> handler);
// The player pressed: false when nobody answers (a headless run, a replay).
bool Ask();

}  // namespace KillCamRequest

}  // namespace game
