#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A notification channel's importance, numbered as the platform numbers it.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;  // empty: none
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;  // empty: none
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

// A local notification. Unset texts are empty.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTimeUnix = 0;  // when it shows, Unix seconds

    bool operator==(const LocalNotification&) const = default;
};

// The platform's notification centre, as the game uses it. Failures are the
// platform's: the game does not check them.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; returns its id.
    virtual int SendNotification(const LocalNotification& notification, std::string_view channelId) = 0;
    // Cancels a scheduled notification; an unknown id does nothing.
    virtual void CancelNotification(int id) = 0;
};

}  // namespace engine
