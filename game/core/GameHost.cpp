/*
 * Keeps one process-wide record of the device pieces in use and answers the getters from it.
 * Attached pointers are borrowed: a null one, whether never set or set back to null, makes the
 * getter fall back to the record's own store or fixed clock. Screen requests pass through the
 * platform's handler before they are recorded. A process-state reset replaces the whole record, so
 * attachments and handlers have to be set again afterwards.
 */
#include "game/core/GameHost.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/PreferencesStore.h"

namespace game {

namespace {

// A calendar clock that always reads the same instant: Thursday 2026-01-01
// 00:00:00 UTC. Only a stand-in until the app attaches the device's clock.
class FixedDeviceClock final : public engine::DeviceClock {
public:
    std::int64_t UnixSeconds() const override { return 1767225600; }
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }
};

struct HostState {
    std::unique_ptr<engine::PreferencesStore> ownStore = std::make_unique<engine::PreferencesStore>();
    engine::PreferencesStore* store = nullptr;
    FixedDeviceClock fixedClock;
    const engine::DeviceClock* clock = nullptr;
    std::function<bool()> reachable;
    GameHost::ScreenSize screen;
    GameHost::ScreenSize display;
    std::function<void(const GameHost::ScreenSize&)> resolutionHandler;
};

// Built on first call, so other files' static initialisers can use it whatever order they run in.
HostState& State() {
    static HostState state;
    return state;
}

}  // namespace

engine::PreferencesStore& GameHost::Prefs() {
    HostState& state = State();
    // When the own store is in use, the reference must not be kept across a reset, which destroys
    // that store and creates another.
    return state.store ? *state.store : *state.ownStore;
}

void GameHost::AttachPrefs(engine::PreferencesStore* store) {
    State().store = store;
}

const engine::DeviceClock& GameHost::DeviceClock() {
    HostState& state = State();
    return state.clock ? *state.clock : state.fixedClock;
}

void GameHost::AttachDeviceClock(const engine::DeviceClock* clock) {
    State().clock = clock;
}

bool GameHost::InternetReachable() {
    const auto& reachable = State().reachable;
    return reachable ? reachable() : true;
}

void GameHost::SetReachability(std::function<bool()> reachable) {
    State().reachable = std::move(reachable);
}

GameHost::ScreenSize GameHost::Screen() {
    return State().screen;
}

void GameHost::SetResolution(int width, int height, bool fullScreen) {
    HostState& state = State();
    ScreenSize size{width, height, fullScreen};
    // The handler runs before the new size is recorded: Screen() still gives the old size inside
    // it, and the requested size overwrites whatever the handler stores there.
    if (state.resolutionHandler)
        state.resolutionHandler(size);
    state.screen = size;
}

void GameHost::SetResolutionHandler(std::function<void(const ScreenSize&)> handler) {
    State().resolutionHandler = std::move(handler);
}

GameHost::ScreenSize GameHost::Display() {
    return State().display;
}

void GameHost::SetDisplay(const ScreenSize& size) {
    State().display = size;
    // Recorded directly, without the resolution handler, so a size reported by the platform does
    // not go back to it as a request.
    State().screen = size;
}

namespace {
[[maybe_unused]] const bool kHostResets = engine::ProcessState::Register([] { State() = HostState{}; });
}  // namespace

}  // namespace game
