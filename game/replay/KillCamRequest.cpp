#include "game/replay/KillCamRequest.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "game/replay/RunRecording.h"

namespace game::KillCamRequest {

namespace {

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

[[maybe_unused]] const bool kResets = engine::ProcessState::Register([] { Handler() = nullptr; });

}  // namespace

bool Possible() {
#if defined(__EMSCRIPTEN__)
    // The browser's loop is its own: no viewer runs in its page.
    return false;
#else
    return RunRecording::Current() != nullptr;
#endif
}

void SetHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

bool Ask() {
    if (!Handler())
        return false;
    Handler()();
    return true;
}

}  // namespace game::KillCamRequest
