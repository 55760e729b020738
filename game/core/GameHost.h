#pragma once

#include <functional>

namespace engine {
class DeviceClock;
class PreferencesStore;
}  // namespace engine

namespace game {

// The pieces of the device that the game's managers use and the app provides:
// the preferences store, the calendar clock, internet reachability and the
// screen. The app attaches the real ones at start-up; until then (and in
// tests) an in-memory store, a fixed calendar clock, a reachable network and
// a 1080x1920 screen stand in. Attached objects are not owned and must
// outlive their use.
class GameHost {
public:
    struct ScreenSize {
        int width = 1080;
        int height = 1920;
        bool fullScreen = true;
    };

    static engine::PreferencesStore& Prefs();
    static void AttachPrefs(engine::PreferencesStore* store);

    static const engine::DeviceClock& DeviceClock();
    static void AttachDeviceClock(const engine::DeviceClock* clock);

    // False only when the platform reports that the internet cannot be reached at all.
    static bool InternetReachable();
    static void SetReachability(std::function<bool()> reachable);

    // The resolution in use, and a request for a new one.
    static ScreenSize Screen();
    static void SetResolution(int width, int height, bool fullScreen);
    // The platform side of SetResolution; without one the request only
    // updates Screen().
    static void SetResolutionHandler(std::function<void(const ScreenSize&)> handler);
    // The display's own size, which a lowered resolution does not change;
    // the platform reports it (and the resolution in use becomes it too).
    static ScreenSize Display();
    static void SetDisplay(const ScreenSize& size);

    // engine::ProcessState::ResetAll brings back the stand-ins (with a fresh
    // in-memory store).
};

}  // namespace game
