/*
 * Notification state lives in the game manager's saved settings, not here: a switch, enablePn, and
 * a map from notification type to the id the system gave. StartRequest registers the channel and
 * turns the switch on. ScheduleNotification does nothing until then, and records the id of what it
 * sends. CancelNotification uses that id to withdraw the notification and then forgets it.
 */
#include "game/services/PushNotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/OutsideServices.h"
#include "game/core/Database.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"
#include "game/core/VLDebug.h"

namespace game {
namespace {

GameManager* Manager() {
    GameManager* manager = Singleton<GameManager>::Existing();
    if (!manager)
        engine::Log::Warning("Notifications: no game manager to keep their state");
    return manager;
}

}  // namespace

// Android fixes a channel's behaviour, such as importance, lights and vibration, when it is first
// created. Changing those values under the same id has no effect on devices that already have the
// channel.
engine::NotificationChannel PushNotificationManager::GameChannel() {
    engine::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Vorlap Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 0;
    return channel;
}

void PushNotificationManager::StartRequest() {
    GameManager* manager = Manager();
    if (!manager)
        return;
    // Saved before the request itself, so the fact that it was made survives if the app stops
    // during the steps below.
    manager->data.setting.requestedPn = true;
    Database::SaveData();
    RequestAuthorization();
    // Has to precede SetupOfflinePN, since ScheduleNotification returns early while this is false.
    manager->data.setting.enablePn = true;
    Database::SaveData();
    manager->SetupOfflinePN();
}

void PushNotificationManager::RequestAuthorization() {
    RequestNotificationChannelForAndroid();
}

void PushNotificationManager::RequestNotificationChannelForAndroid() {
    if (engine::NotificationCenter* center = engine::OutsideServices::Notifications()) {
        // Android 8 and later do not show a notification whose channel does not exist, so this
        // must run before the first send.
        center->RegisterNotificationChannel(GameChannel());
    }
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& content,
                                                   int timer) {
    GameManager* manager = Manager();
    if (!manager || !manager->data.setting.enablePn)
        return;
    VLDebug::Log("PSN >Set Notification: " + content + " - After " + std::to_string(timer) + " secs");
    engine::NotificationCenter* center = engine::OutsideServices::Notifications();
    if (!center)
        return;
    engine::LocalNotification notification;
    notification.text = content;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // The timer is a delay in seconds: at Unix time 1000 a timer of 3600 gives a fire time of
    // 4600.
    notification.fireTimeUnix = GameHost::DeviceClock().UnixSeconds() + timer;
    const int id = center->SendNotification(notification, kChannelId);
    auto& ids = manager->data.setting.androidPnIndexes;
    // The first id recorded for a type is kept, so cancel a type before scheduling it again; only
    // then is the new id stored.
    if (!ids.contains(type)) {
        ids[type] = id;
        Database::SaveData();
    }
}

void PushNotificationManager::CancelNotification(PushNotificationType noti) {
    GameManager* manager = Singleton<GameManager>::Existing();
    if (!manager)
        return;
    auto& ids = manager->data.setting.androidPnIndexes;
    const auto entry = ids.find(noti);
    if (entry == ids.end())
        return;
    if (engine::NotificationCenter* center = engine::OutsideServices::Notifications()) {
        center->CancelNotification(entry->second);
    }
    // Comes after the cancel because erasing invalidates entry, and it frees the type for the next
    // id.
    ids.erase(entry);
}

}  // namespace game
