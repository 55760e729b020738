#pragma once

#include <memory>

#include "engine/services/CloudMessaging.h"

namespace platform {

// Cloud messaging without a server. When token registration is switched on,
// the fixed token kLocalToken goes to the TokenReceived listeners in the first
// frame that has any (the game subscribes only after its start-up check), as
// the SDK hands a known token to late subscribers. It waits for a listener
// at most kTokenWaitFrames frames. No message ever arrives.
class LocalMessaging final : public engine::CloudMessaging {
public:
    static constexpr const char* kLocalToken = "local-messaging-token";
    static constexpr int kTokenWaitFrames = 600;

    void SetTokenRegistrationOnInitEnabled(bool enabled) override;

private:
    void OfferToken(int framesLeft);

    bool _registrationRequested = false;
    std::shared_ptr<int> _lifetime = std::make_shared<int>();
};

}  // namespace platform
