#pragma once

#include <string>

#include "engine/services/NotificationCenter.h"
#include "game/core/PushNotificationType.h"
#include "game/core/Singleton.h"

namespace game {

// The game's local notifications: registers the notification channel on the
// first run, and schedules and cancels the reminder that brings the player
// back after a long absence. Its state lives in the save's settings
// (requestedPn, enablePn, androidPnIndexes) of the game manager's data; with
// no game manager or no notification centre the calls do nothing.
class PushNotificationManager : public Singleton<PushNotificationManager> {
public:
    static constexpr const char* kChannelId = "GameNotification";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";

    // First run: marks the request made (saved), registers the channel,
    // enables notifications (saved), then has the game manager schedule the reminder.
    void StartRequest();
    // Schedules content to show timer seconds from now, when notifications
    // are enabled. The save keeps the platform's id of the first notification
    // of each type (callers cancel first, which forgets it), and is saved then.
    void ScheduleNotification(PushNotificationType type, const std::string& content, int timer);
    // Cancels the pending notification of the type and forgets its id; the caller saves.
    void CancelNotification(PushNotificationType noti);

    // The channel the game's notifications go on.
    static engine::NotificationChannel GameChannel();

private:
    void RequestAuthorization();
    void RequestNotificationChannelForAndroid();
};

}  // namespace game
