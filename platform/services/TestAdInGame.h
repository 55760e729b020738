#pragma once

#include "engine/core/Object.h"
#include "engine/services/InGameAdsSdk.h"

namespace platform {

// The local stand-in of the in-game advertising SDK: it keeps the camera it
// is given and records its start and every camera change in the event log
// (kind "ad"). It places no boards of its own: the scenery's billboards are
// the game's.
class TestAdInGame final : public engine::InGameAdsSdk {
public:
    void SetCamera(engine::Component* camera) override;
    void Init() override;

    bool started() const { return _started; }
    // The camera last given, or null once it has been destroyed.
    engine::Component* camera() const { return _camera.Get(); }

private:
    engine::Ref<engine::Component> _camera;
    bool _started = false;
};

}  // namespace platform
