#pragma once

#include <optional>
#include <string_view>

namespace game {

// The local notifications the game schedules; the save keeps the platform's
// id of each pending one under the type's name.
enum class PushNotificationType : int {
    None = 0,
    RemindComeback = 1,
    Total = 2,
};

// "RemindComeback"; "" for a value outside the enumeration.
std::string_view PushNotificationTypeName(PushNotificationType type);
std::optional<PushNotificationType> PushNotificationTypeFromName(std::string_view name);

}  // namespace game
