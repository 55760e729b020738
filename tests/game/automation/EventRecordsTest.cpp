/*
 * These tests check what the game reports to automation: event records for panels, scenes and
 * saves, and the state snapshot. A RecordedLog stands as the current event log for the length of a
 * test and turns each record into one line of text. The tests act through the real interface,
 * scene manager and database, then compare all lines of one kind with an exact list, so order,
 * repeats and extra records matter as much as content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/automation/AutomationHooks.h"
#include "game/automation/GameSnapshot.h"
#include "game/core/Database.h"
#include "game/core/GameHost.h"
#include "tests/engine/services/ScratchDir.h"
#include "tests/game/automation/AutomationTestSupport.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace game {
namespace {

using Records = std::vector<std::string>;

// The log is a member of the derived fixture, so it is installed after the PanelTest base is
// constructed and taken down before that base is destroyed.
class EventRecordsTest : public testing::PanelTest {
protected:
    testing::RecordedLog recorded;
};

TEST_F(EventRecordsTest, EveryPanelThatOpensIsRecordedOnceAndClosedOnce) {
    Show<Main>(UiPanelType::MainScreen);
    Show<Play>(UiPanelType::PlayScreen);  // a screen closes the one before
    Show<Setting>(UiPanelType::PopupSetting);
    Show<Setting>(UiPanelType::PopupSetting);  // already open: no second record
    // Closes the settings popup by itself, so its close record comes before that of the screen
    // beneath it.
    gui->DismissTopPopup();
    Show<Main>(UiPanelType::MainScreen);  // made before: opens again
    // When one screen replaces another, the old one's close is recorded before the new one's open.
    // The second opening of MainScreen is recorded like the first, although the panel already
    // exists.
    EXPECT_EQ(recorded.Of("panel"), (Records{
                                        R"(panel MainScreen {"event":"open"})",
                                        R"(panel MainScreen {"event":"close"})",
                                        R"(panel PlayScreen {"event":"open"})",
                                        R"(panel PopupSetting {"event":"open"})",
                                        R"(panel PopupSetting {"event":"close"})",
                                        R"(panel PlayScreen {"event":"close"})",
                                        R"(panel MainScreen {"event":"open"})",
                                    }));
}

TEST_F(EventRecordsTest, ScenesAreRecordedAsTheyBecomeActive) {
    // The builders are empty because only the scene names matter here.
    world->scenes().Register(0, "Splash", [](engine::World&) {});
    world->scenes().Register(1, "Gameplay", [](engine::World&) {});
    RecordSceneLoads(*world);
    RecordSceneLoads(*world);  // a second call adds no second record
    world->scenes().LoadScene(0);
    // Gives the world frames to make the scene active before the next load is asked for, since the
    // record is tied to becoming active and not to the request.
    RunSeconds(0.1);
    world->scenes().LoadScene(1);
    RunSeconds(0.1);
    EXPECT_EQ(recorded.Of("scene"), (Records{"scene Splash {}", "scene Gameplay {}"}));
}

TEST_F(EventRecordsTest, OnlySavesThatReachTheDiskAreRecorded) {
    const engine::testing::ScratchDir scratch;
    const auto& folder = scratch.path();
    engine::PreferencesStore writable((folder / "prefs.json").string());
    // SaveData takes no store as an argument; it writes through the one attached to GameHost, so
    // the test chooses the outcome by swapping stores.
    GameHost::AttachPrefs(&writable);
    EXPECT_TRUE(Database::SaveData(GameData{}));
    // A store whose folder is a file cannot be written.
    std::filesystem::path blocked = folder / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    // Its parent path is a plain file, so the write fails whatever rights the user running the
    // test has.
    engine::PreferencesStore unwritable((blocked / "prefs.json").string());
    GameHost::AttachPrefs(&unwritable);
    testing::LogCapture quiet;
    EXPECT_FALSE(Database::SaveData(GameData{}));
    // Detaches the store while it still exists, because both stores are locals and GameHost was
    // given only a pointer.
    GameHost::AttachPrefs(nullptr);
    std::filesystem::remove_all(folder);
    // Only the first save is listed. A save has an empty name, and RecordedLog joins kind, name
    // and parameters with single spaces, which leaves two spaces in a row.
    EXPECT_EQ(recorded.Of("save"), (Records{"save  {}"}));
}

TEST_F(EventRecordsTest, SnapshotNamesTheScreensAndLeavesTheAbsentArenaNull) {
    Show<Play>(UiPanelType::PlayScreen);
    Show<Setting>(UiPanelType::PopupSetting);
    Show<Shop>(UiPanelType::PopupShop);
    const nlohmann::ordered_json state = GameSnapshot::Capture(*world);
    // The ordered JSON type yields keys in the order they were inserted, so the comparison fixes
    // both the set of keys and their order. A key added to the snapshot has to be added here at
    // the same place.
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (Records{"scene",
                             "screen",
                             "popups",
                             "level",
                             "levelType",
                             "money",
                             "lifetimeKills",
                             "levelKills",
                             "botsAlive",
                             "playerPosition",
                             "isGameStart",
                             "isLevelPass",
                             "lives",
                             "progress",
                             "checkpoint",
                             "challengeTrophies",
                             "skinsOwned",
                             "backpacksOwned",
                             "currentSkin",
                             "currentBackpack",
                             "announcedColor",
                             "platformsDown",
                             "racerZ",
                             "finishZ",
                             "colorRaceTrophies",
                             "numSpin",
                             "numDailyReward",
                             "lastFreeSpinTime",
                             "lastDailyRewardClaim",
                             "playTime",
                             "freeSpin",
                             "claimDailyReward",
                             "claimGift"}));
    EXPECT_EQ(state["screen"], "PlayScreen");
    // Popups are listed from the first opened to the last, and the screen beneath them is not
    // among them.
    EXPECT_EQ(state["popups"], nlohmann::ordered_json::array({"PopupSetting", "PopupShop"}));
    // A value that cannot be known without the arena or the managers is present as null, not left
    // out, so a reader finds the same keys at any time. Some keys, such as lifetimeKills and
    // isLevelPass, are not in this list, so the test says nothing about their values.
    for (const char* absent : {"level",
                               "levelType",
                               "money",
                               "levelKills",
                               "botsAlive",
                               "playerPosition",
                               "isGameStart",
                               "lives",
                               "progress",
                               "checkpoint",
                               "challengeTrophies",
                               "skinsOwned",
                               "currentSkin",
                               "announcedColor",
                               "platformsDown",
                               "racerZ",
                               "finishZ",
                               "colorRaceTrophies",
                               "numSpin",
                               "playTime",
                               "claimGift"}) {
        EXPECT_TRUE(state[absent].is_null()) << absent;
    }
}

}  // namespace
}  // namespace game
