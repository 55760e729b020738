#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/services/NotificationCenter.h"

namespace engine {
class DeviceClock;
}

namespace platform {

// One scheduled notification as the local centre keeps it.
struct PendingNotification {
    int id = 0;
    std::string channelId;
    engine::LocalNotification notification;

    bool operator==(const PendingNotification&) const = default;
};

// A notification centre without a phone: channels and scheduled
// notifications persist in dataDir/notifications.json, rewritten (temporary
// file, then rename) after every change, so a later run, or
// `knockabout --list-notifications`, sees what is pending. A notification
// whose fire time has come counts as shown and is dropped. Ids are never
// reused. An unreadable state file is copied aside (".unreadable"), reported
// in the engine log, and the centre starts empty; it never crashes.
class LocalNotificationCenter final : public engine::NotificationCenter {
public:
    static constexpr const char* kFileName = "notifications.json";

    LocalNotificationCenter(std::string dataDir, const engine::DeviceClock& clock);

    void RegisterNotificationChannel(const engine::NotificationChannel& channel) override;
    // A channel that was never registered still gets the notification (and a warning).
    int SendNotification(const engine::LocalNotification& notification, std::string_view channelId) override;
    void CancelNotification(int id) override;

    // The state belongs to dataDir from now on and is written there at once
    // (a run played again elsewhere up to a moment, going on as the player's).
    void MoveTo(const std::string& dataDir);

    const std::vector<engine::NotificationChannel>& channels() const { return _channels; }
    // What has not fired yet, by id.
    std::vector<PendingNotification> Pending() const;

private:
    void Load();
    void Save() const;
    void DropFired();

    std::string _filePath;
    const engine::DeviceClock& _clock;
    int _nextId = 1;
    std::vector<engine::NotificationChannel> _channels;
    std::vector<PendingNotification> _pending;
};

// Prints the notifications pending in dataDir, one a line with its id, local
// fire time, seconds from now, channel and text; "No pending notifications."
// when there are none. Returns false (after printing why to out) when the
// state file exists but cannot be read.
bool PrintPendingNotifications(const std::string& dataDir, const engine::DeviceClock& clock,
                               std::ostream& out);

}  // namespace platform
