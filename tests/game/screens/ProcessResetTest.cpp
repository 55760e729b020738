/*
 * Dirties the process-wide state of the engine and the game, calls ResetAll once and checks that
 * each piece is back at its starting value. The first half sets and the second half checks in the
 * same order, so a new global belongs in both. Setting comes first for a reason: a value never
 * changed would pass even if the reset skipped it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/services/AdsServices.h"
#include "engine/services/EventLog.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/boot/GameBoot.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/MainScreen.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UIPanel.h"

namespace game::testing {
namespace {

// A run fills the process-wide hooks and registries as the boot and the
// outside pieces fill them, and quits; one ResetAll must leave every one of
// them as a fresh process has it, or the next test inherits the last one's game.
TEST(ProcessReset, OneCallReturnsEveryHookRegistryAndQuitFlagToAFreshProcess) {
    auto world = std::make_unique<engine::World>();
    world->CreateGameObject("GameManager")->AddComponent<GameManager>()->SetEnabled(false);
    world->Shutdown();
    world.reset();
    // The flag must really be raised by the world's shutdown, or the check after the reset would
    // prove nothing.
    ASSERT_TRUE(Singleton<GameManager>::applicationIsQuitting);

    auto nothing = [] {};
    MainScreen::entryPoints.openShop = nothing;
    LevelFlow::Mode(SceneIndex::ColorRace).startGame = nothing;
    LevelFlow::Panels().showVictory = [](const LevelResult&) {};
    GameLinks::Current().showRatePopup = nothing;
    Scenes().colorRace = [](engine::World&) {};
    PanelTemplates::Register("Extra", UiPanelType::PopupShop, [](engine::Transform*) { return nullptr; });
    // The config here and the log below are locals whose addresses go into globals. The reset has
    // to drop those pointers, which is why null is expected.
    UiConfig config;
    GUIManager::uiConfigOverride = &config;
    UIPanel::popupBannerRequest = nothing;
    AppOpenAdManager::showedFirstOpenAd = true;
    GameHost::Prefs().SetString("GameData", "{}");
    GameHost::SetReachability([] { return false; });
    engine::EventLog log;
    engine::EventLog::SetCurrent(&log);
    // Seeding with 99 moves the shared generator off its start; after the reset its first number
    // must equal that of a new generator seeded with 1.
    engine::Random::Shared().Seed(99);

    engine::ProcessState::ResetAll();

    EXPECT_FALSE(Singleton<GameManager>::applicationIsQuitting);
    EXPECT_FALSE(MainScreen::entryPoints.openShop);
    EXPECT_FALSE(LevelFlow::Mode(SceneIndex::ColorRace).startGame);
    EXPECT_FALSE(LevelFlow::Panels().showVictory);
    EXPECT_FALSE(GameLinks::Current().showRatePopup);
    EXPECT_FALSE(Scenes().colorRace);
    EXPECT_EQ(PanelTemplates::Find("Extra"), nullptr);
    EXPECT_EQ(GUIManager::uiConfigOverride, nullptr);
    EXPECT_FALSE(UIPanel::popupBannerRequest);
    EXPECT_FALSE(AppOpenAdManager::showedFirstOpenAd);
    EXPECT_FALSE(GameHost::Prefs().HasKey("GameData"));
    EXPECT_TRUE(GameHost::InternetReachable());
    EXPECT_EQ(engine::EventLog::Current(), nullptr);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), engine::Random(1).NextUInt());
}

}  // namespace
}  // namespace game::testing
