#pragma once

#include "app/AppOptions.h"

namespace app {

// Watches the options' replay in a window with the viewer's controls (the
// mouse on the timeline and buttons; space, the arrows, + and -, k for the
// kill cam, Home for the start) until the window closes; the exit code.
int WatchReplay(const AppOptions& options);

}  // namespace app
