/*
 * Follows the come-back reminder from the start of the game to the pending list of the local
 * notification service. With the links set, a first start turns notifications on, registers the
 * channel and schedules the reminder; a later start cancels the old one and schedules a new one.
 * The id is kept per type in the saved settings, which is how a later run finds the reminder to
 * cancel. Tests without the links add the manager and call it directly.
 */
#include "game/services/PushNotificationManager.h"

#include <sstream>

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/services/ServiceLinks.h"
#include "tests/game/services/ServicesFixture.h"

namespace game {
namespace {

class PushNotificationManagerTest : public testing::ServicesFixture {
protected:
    // One start of the game: a new world whose game manager wakes with the saved data.
    GameManager& StartGame() {
        // Begins a new run, so references from an earlier start must not be used afterwards, while
        // the saved data carries over.
        StartRun();
        return *world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    }
    std::vector<platform::PendingNotification> Pending() { return services->notifications().Pending(); }
};

TEST_F(PushNotificationManagerTest, TheFirstRunRegistersTheChannelAndSchedulesOneReminder) {
    LinkServices(GameLinks::Current());
    GameManager& manager = StartGame();

    const SettingData& setting = manager.data.setting;
    EXPECT_TRUE(setting.requestedPn);
    EXPECT_TRUE(setting.enablePn);
    ASSERT_EQ(setting.androidPnIndexes.size(), 1u);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    // The stored id has to be the pending one, or the next start could not cancel it.
    EXPECT_EQ(setting.androidPnIndexes.at(PushNotificationType::RemindComeback), pending[0].id);
    EXPECT_EQ(pending[0].channelId, "GameNotification");
    EXPECT_EQ(pending[0].notification.text, "More funny challenges ahead. Play now!");
    EXPECT_EQ(pending[0].notification.smallIcon, "icon_0");
    EXPECT_EQ(pending[0].notification.largeIcon, "icon_1");
    EXPECT_TRUE(pending[0].notification.title.empty());
    EXPECT_EQ(pending[0].notification.fireTimeUnix, clock.now + manager.secondToRemindComeback);

    ASSERT_EQ(services->notifications().channels().size(), 1u);
    const auto& channel = services->notifications().channels()[0];
    EXPECT_EQ(channel, PushNotificationManager::GameChannel());
    EXPECT_EQ(channel.name, "Vorlap Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);

    // Read back from storage, since a change made only in memory would be lost to the next run.
    const auto saved = Database::LoadData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->setting.requestedPn);
    EXPECT_TRUE(saved->setting.enablePn);
    EXPECT_EQ(saved->setting.androidPnIndexes, setting.androidPnIndexes);
}

TEST_F(PushNotificationManagerTest, EveryLaterStartMovesTheReminderToItsFullDelayFromNow) {
    LinkServices(GameLinks::Current());
    // Copied as a plain int, because the manager it comes from goes away with the next StartGame.
    const int firstId = StartGame().data.setting.androidPnIndexes.at(PushNotificationType::RemindComeback);

    // Three hours are 10800 s, so an untouched reminder would be due 10800 s before the time
    // expected below. One entry with a new id shows that the old one was cancelled and replaced.
    clock.now += 3 * 3600;
    GameManager& manager = StartGame();
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NE(pending[0].id, firstId);
    EXPECT_EQ(pending[0].notification.fireTimeUnix, clock.now + manager.secondToRemindComeback);
    EXPECT_EQ(manager.data.setting.androidPnIndexes.at(PushNotificationType::RemindComeback), pending[0].id);
    EXPECT_EQ(Database::LoadData()->setting.androidPnIndexes, manager.data.setting.androidPnIndexes);

    std::ostringstream listing;
    // The listing gets only the data directory and the clock, so it works from what was stored on
    // disk; the remaining time is again the full delay.
    ASSERT_TRUE(platform::PrintPendingNotifications(dataDir.string(), clock, listing));
    EXPECT_NE(listing.str().find("More funny challenges ahead. Play now!"), std::string::npos);
    EXPECT_NE(listing.str().find("(in " + std::to_string(manager.secondToRemindComeback) + " s)"),
              std::string::npos);
}

TEST_F(PushNotificationManagerTest, WhileNotificationsAreOffNothingIsScheduledButCancelStillForgets) {
    GameManager& manager = StartGame();  // not linked: the core makes no request
    auto& notifications = *world->CreateGameObject("notifications")->AddComponent<PushNotificationManager>();
    ASSERT_FALSE(manager.data.setting.enablePn);
    notifications.ScheduleNotification(PushNotificationType::RemindComeback, "Come back", 60);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(manager.data.setting.androidPnIndexes.empty());

    // An id left from a run when notifications were on.
    const int oldId =
        services->notifications().SendNotification({"", "old", "", "", clock.now + 60}, "GameNotification");
    // Entered by hand, because ScheduleNotification stores no id while notifications are off.
    manager.data.setting.androidPnIndexes[PushNotificationType::RemindComeback] = oldId;
    // Cancelling does not depend on enablePn: it withdraws the pending notification and erases its
    // id. Otherwise a reminder from an earlier run would still fire after notifications were
    // turned off.
    notifications.CancelNotification(PushNotificationType::RemindComeback);
    EXPECT_TRUE(manager.data.setting.androidPnIndexes.empty());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(PushNotificationManagerTest, ASecondScheduleWithoutCancelKeepsTheFirstId) {
    GameManager& manager = StartGame();
    // Without the links nothing switches this on, and scheduling would have no effect.
    manager.data.setting.enablePn = true;
    auto& notifications = *world->CreateGameObject("notifications")->AddComponent<PushNotificationManager>();
    notifications.ScheduleNotification(PushNotificationType::RemindComeback, "first", 60);
    const int firstId = manager.data.setting.androidPnIndexes.at(PushNotificationType::RemindComeback);
    notifications.ScheduleNotification(PushNotificationType::RemindComeback, "second", 120);
    // Both notifications are pending but the map knows only the first id, so a cancel by type can
    // reach that one alone. To move a reminder, cancel it before scheduling again.
    EXPECT_EQ(manager.data.setting.androidPnIndexes.at(PushNotificationType::RemindComeback), firstId);
    EXPECT_EQ(Pending().size(), 2u);
}

TEST_F(PushNotificationManagerTest, WithoutAGameManagerTheCallsDoNothing) {
    StartRun();
    auto& notifications = *world->CreateGameObject("notifications")->AddComponent<PushNotificationManager>();
    // The flags and ids live in the game manager's data; with no manager in the world each of
    // these calls returns without effect, channel registration included.
    notifications.StartRequest();
    notifications.ScheduleNotification(PushNotificationType::RemindComeback, "x", 5);
    notifications.CancelNotification(PushNotificationType::RemindComeback);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(services->notifications().channels().empty());
}

}  // namespace
}  // namespace game
