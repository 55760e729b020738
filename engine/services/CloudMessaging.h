#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace engine {

// A message pushed by the messaging service.
struct CloudMessage {
    std::string from;
    std::string messageId;
    std::string notificationTitle;
    std::string notificationBody;
};

// The cloud-messaging SDK as the game uses it. Events arrive on the main thread.
class CloudMessaging {
public:
    virtual ~CloudMessaging() = default;

    // Whether the service registers for a token by itself when it starts.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    // A new registration token (a secret of the device: never log it).
    Signal<const std::string&> TokenReceived;
    Signal<const CloudMessage&> MessageReceived;
};

}  // namespace engine
