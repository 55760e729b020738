#pragma once

#include <string>

#include "engine/services/CloudMessaging.h"
#include "engine/services/ServiceApp.h"
#include "game/core/Singleton.h"

namespace game {

// Starts the outside services that are not ads: the analytics services
// (analytics, remote configuration, cloud messaging) and the attribution
// SDK with its ad-revenue module. It decides when analytics may send
// (FirebaseInited), starts the remote configuration and sets the two user
// properties. Called first thing when the game manager starts.
class GameServices : public Singleton<GameServices> {
public:
    static constexpr double kSessionTimeoutSeconds = 30 * 60;

    engine::ServiceAppHandle* firebaseApp = nullptr;  // the default app, once the dependency check succeeded
    std::string firebaseMesssageToken;                // the last messaging token; never logged
    // The attribution service's developer key (22 letters and digits). A
    // secret of the build: the application sets it from its configuration
    // (never from the repository) before Init; empty in local builds.
    std::string attributionDevKey;

    // Turns on messaging token registration, starts the dependency check and,
    // without waiting for it, the attribution SDK.
    void Init();
    // True once the services are set up: analytics may send.
    bool FirebaseInited() const { return _firebaseInited && firebaseApp != nullptr; }

private:
    void InitFirebase();
    void SetupFirebase();
    void InitAppFlyer();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::CloudMessage& message);

    bool _firebaseInited = false;
};

}  // namespace game
