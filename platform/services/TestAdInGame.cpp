/*
 * Remembers the camera and the started flag, and logs each change.
 */
#include "platform/services/TestAdInGame.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/EventLog.h"

namespace platform {

// Null is accepted and logged with an empty camera name.
void TestAdInGame::SetCamera(engine::Component* camera) {
    _camera = camera;
    engine::EventLog::Record("ad", "in_game_camera",
                             {{"camera", camera ? camera->gameObject().name : std::string()}});
}

void TestAdInGame::Init() {
    // Later calls stop here, so the start is logged once.
    if (_started)
        return;
    _started = true;
    engine::EventLog::Record("ad", "in_game_started");
}

}  // namespace platform
