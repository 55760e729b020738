/*
 * Gives the ad tests a running game world with fake SDKs, a journal of log lines and short
 * helpers. The constructor resets the process-wide state first, then sets up content, panels, log
 * sink, links and SDKs, and creates the world last, so the game manager finds all of them in place
 * when it starts. The destructor takes the world down before the rest. Tests then start the ad
 * manager themselves, step time, press buttons by path and look at logs and open panels.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdsFakes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/AdsServices.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdmobController.h"
#include "game/ads/AdsLinks.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/GadsmeController.h"
#include "game/ads/MaxMediationController.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UIPanel.h"

namespace game::testing {

// A world with the game manager (its data loaded, its start-up held before
// the consent step), the panel manager with the ad notices' templates, and
// fake ad SDKs installed; every engine log line is kept.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        engine::ProcessState::ResetAll();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::Shared().Seed(7);
        if (!ShippedContent::IsInstalled()) {
            auto error = ShippedContent::LoadFromContentPaths();
            EXPECT_FALSE(error) << error->Message();
        }
        RegisterAdPanelTemplates();
        config.panelInstances = {"PopupInterAdsNotif", "PopupBreakAds", "PopupNoInternet",
                                 "PopupNotification"};
        GUIManager::uiConfigOverride = &config;
        engine::Log::SetStderrEnabled(false);
        _sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        // Takes the continuation and never calls it, which holds the start-up at the consent step.
        // It must be in place before the game manager is created and the first frame runs.
        GameLinks::Current().initConsent = [](std::function<void()>) {};
        engine::AdsServices::Install({&mediation, &mobileAds, &consent, &inGameAds});
        world = std::make_unique<engine::World>();
        gameManager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        gui = GUIManager::Instance();
        world->StepFrame();
    }

    ~AdsTest() override {
        // The world goes while the fakes and the log sink still exist, so lines logged during its
        // teardown are still collected. The sink captures `this` and must be removed before
        // `logLines` is gone.
        world.reset();
        engine::ProcessState::ResetAll();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }

    AdManager& Ads() { return *AdManager::Instance(); }
    MaxMediationController& Max() { return *Ads().maxMediation.Get(); }

    // The ad manager started and the fake mediation SDK reporting ready.
    void StartMediation() {
        Ads().Init();
        mediation.FinishInit();
    }

    // Switches ads off as the remote "AdsEnabled" false does.
    void SwitchAdsOff() {
        // An optional that holds false, which is an answer; an empty one would be none.
        GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    }

    // Steps whole frames and rounds up: 1 second is 60 frames, 1.51 seconds are 91. The small
    // slack keeps the rounding error of the summed steps from adding a frame.
    void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
        for (double at = 0; at < seconds - 1e-9; at += dt)
            world->StepFrame(dt);
    }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            world->StepFrame(1.0 / 60.0);
    }

    // Compares whole lines, so a part of a line does not count.
    int CountLogged(const std::string& line) const {
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
    }
    bool Logged(const std::string& line) const { return CountLogged(line) > 0; }

    // False both when no button is registered under the path and when the button refuses the
    // press.
    bool Press(const std::string& path) {
        engine::ui::Button* button = world->System<engine::ui::UiSystem>().buttons().Find(path);
        return button && button->Press();
    }

    // A panel has to exist, be active itself and be listed among the showing popups; an active
    // object alone is not enough.
    bool IsOpen(UiPanelType type) const {
        const UIPanel* panel = gui->GetPanel(type);
        return panel && panel->gameObject().activeSelf() &&
               std::any_of(gui->showingPopups().begin(), gui->showingPopups().end(),
                           [&](const auto& open) { return open.Get() == panel; });
    }

    FakeMediation mediation;
    FakeMobileAds mobileAds;
    FakeConsent consent;
    FakeInGameAds inGameAds;
    UiConfig config;
    // A pointer, so that the world can be created after the set-up and a test can replace it.
    // Declared after the fakes, it would also be destroyed before them.
    std::unique_ptr<engine::World> world;
    GameManager* gameManager = nullptr;
    GUIManager* gui = nullptr;
    std::vector<std::string> logLines;

private:
    int _sink = 0;
};

}  // namespace game::testing
