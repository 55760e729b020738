/*
 * Exercises a notification center that keeps its channels and pending notifications in a file in a
 * given folder. Restarts are played by building a second center on the same folder, and time moves
 * just when a test changes the manual clock. PrintPendingNotifications reads the same folder and
 * is checked for its text and for its result on a broken file.
 */
#include "platform/services/LocalNotificationCenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/platform/services/TestClock.h"
#include "tests/engine/services/ScratchDir.h"

namespace platform {
namespace {

// Built afresh on each call, so a channel read back from disk can be compared field by field with
// a new copy.
engine::NotificationChannel GameChannel() {
    engine::NotificationChannel channel;
    channel.id = "GameNotification";
    channel.name = "Vorlap Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::High;
    return channel;
}

// The time is absolute, in Unix seconds, so callers add their delay to the clock's current value.
engine::LocalNotification Reminder(std::int64_t fireTime) {
    engine::LocalNotification notification;
    notification.text = "More funny challenges ahead. Play now!";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTimeUnix = fireTime;
    return notification;
}

class LocalNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }
    // Fails the test if the state cannot be read; the broken-file case therefore calls
    // PrintPendingNotifications directly.
    std::string Listing() {
        std::ostringstream out;
        EXPECT_TRUE(PrintPendingNotifications(_dir.string(), _clock, out));
        return out.str();
    }

    engine::testing::ScratchDir _scratch;
    // Initialised from _scratch, so it must stay declared after it.
    const std::filesystem::path _dir = _scratch.path();
    // 1767225600 is 2026-01-01 00:00:00 UTC, and the offset of 7 * 3600 seconds makes local time
    // 07:00:00.
    testing::ManualDeviceClock _clock{1767225600, 7 * 3600};
};

TEST_F(LocalNotificationCenterTest, ScheduledNotificationsSurviveARestartAndIdsAreNeverReused) {
    int firstId = 0;
    {
        // The inner scope destroys this center before the next one opens the folder, so what the
        // second one knows came from the file.
        LocalNotificationCenter center(_dir.string(), _clock);
        center.RegisterNotificationChannel(GameChannel());
        firstId = center.SendNotification(Reminder(_clock.now + 45000), "GameNotification");
        const int secondId = center.SendNotification(Reminder(_clock.now + 60), "GameNotification");
        EXPECT_NE(firstId, secondId);
        center.CancelNotification(secondId);
        center.CancelNotification(9999);  // unknown: nothing happens
    }
    LocalNotificationCenter restarted(_dir.string(), _clock);
    ASSERT_EQ(restarted.channels().size(), 1u);
    EXPECT_EQ(restarted.channels()[0], GameChannel());
    const auto pending = restarted.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, firstId);
    EXPECT_EQ(pending[0].channelId, "GameNotification");
    EXPECT_EQ(pending[0].notification, Reminder(_clock.now + 45000));
    const int laterId = restarted.SendNotification(Reminder(_clock.now + 10), "GameNotification");
    // With ids handed out in a row, the cancelled notification had firstId + 1. Anything above
    // that shows its id was not given out again, even after a restart.
    EXPECT_GT(laterId, firstId + 1);
}

TEST_F(LocalNotificationCenterTest, ANotificationWhoseTimeHasComeIsShownAndGone) {
    {
        LocalNotificationCenter center(_dir.string(), _clock);
        center.RegisterNotificationChannel(GameChannel());
        center.SendNotification(Reminder(_clock.now + 100), "GameNotification");
    }
    // Lands exactly on the fire time, which already counts as due.
    _clock.now += 100;
    // The listing comes before the new center, so it has to leave out the due entry without help
    // from one.
    EXPECT_EQ(Listing(), "No pending notifications.\n");
    LocalNotificationCenter later(_dir.string(), _clock);
    EXPECT_TRUE(later.Pending().empty());
}

TEST_F(LocalNotificationCenterTest, TheListingShowsLocalFireTimeAndText) {
    LocalNotificationCenter center(_dir.string(), _clock);
    center.RegisterNotificationChannel(GameChannel());
    const int id = center.SendNotification(Reminder(_clock.now + 45000), "GameNotification");
    // 2026-01-01 07:00:00 local, plus 12.5 hours.
    EXPECT_EQ(Listing(),
              "#" + std::to_string(id) +
                  "  2026-01-01 19:30:00  (in 45000 s)  GameNotification  More funny challenges ahead. "
                  "Play now!\n");
}

TEST_F(LocalNotificationCenterTest, AnUnreadableStateFileIsKeptAsideStartsEmptyAndIsReplacedOnTheNextChange) {
    const auto path = _dir / LocalNotificationCenter::kFileName;
    struct Case {
        std::string text;
        bool unreadable;  // else readable, with entries that are skipped
    };
    // Four kinds of bad state: text that is not JSON, JSON that is not an object, an object with a
    // wrongly typed id and a negative nextId, and arrays nested 20 deep. Just the third counts as
    // readable, so nothing is put aside for it.
    const Case cases[] = {{"not json", true},
                          {"[]", true},
                          {"{\"pending\": [{\"id\": \"x\"}], \"nextId\": -4}", false},
                          {std::string(20, '[') + std::string(20, ']'), true}};
    const auto aside = path.string() + ".unreadable";
    for (const auto& [text, unreadable] : cases) {
        SCOPED_TRACE(text);
        // A copy left by the previous case would make the checks below see the wrong file.
        std::filesystem::remove(aside);
        std::ofstream(path) << text;
        LocalNotificationCenter center(_dir.string(), _clock);
        EXPECT_TRUE(center.Pending().empty());
        if (unreadable) {
            std::ifstream kept(aside);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text)
                << "the broken file is kept";
        } else {
            EXPECT_FALSE(std::filesystem::exists(aside));
        }
        const int id = center.SendNotification(Reminder(_clock.now + 5), "GameNotification");
        // Holds even after a stored nextId of -4, so a bad counter does not lead to zero or
        // negative ids.
        EXPECT_GE(id, 1);
        LocalNotificationCenter reread(_dir.string(), _clock);
        // Exactly one entry, read from disk by another center: the bad content was replaced, not
        // added to.
        ASSERT_EQ(reread.Pending().size(), 1u);
    }
    std::ofstream(path) << "{broken";
    std::ostringstream out;
    EXPECT_FALSE(PrintPendingNotifications(_dir.string(), _clock, out));
    // The message has to name the file, so that whoever runs the listing knows which one is
    // broken.
    EXPECT_NE(out.str().find(LocalNotificationCenter::kFileName), std::string::npos);
}

TEST_F(LocalNotificationCenterTest, NoStateFileListsNothing) {
    EXPECT_EQ(Listing(), "No pending notifications.\n");
}

}  // namespace
}  // namespace platform
