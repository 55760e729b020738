/*
 * Offers one fixed token by posting itself again frame after frame until somebody listens or the
 * wait runs out.
 */
#include "platform/services/LocalMessaging.h"

#include "engine/core/MainThreadQueue.h"

namespace platform {

void LocalMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    if (!enabled || _registrationRequested)
        return;
    _registrationRequested = true;
    OfferToken(kTokenWaitFrames);
}

void LocalMessaging::OfferToken(int framesLeft) {
    engine::MainThreadQueue::Post([this, framesLeft, alive = std::weak_ptr<int>(_lifetime)] {
        if (alive.expired())
            return;
        if (TokenReceived.Count() > 0) {
            TokenReceived.Dispatch(kLocalToken);
        } else if (framesLeft > 0) {
            // Counting 600 down to 0 makes 601 checks; after the last one the token is dropped
            // without a message.
            OfferToken(framesLeft - 1);
        }
    });
}

}  // namespace platform
