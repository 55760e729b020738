/*
 * Two start-ups run from Init without depending on each other: the Firebase one, which finishes
 * later in a main-thread continuation, and the attribution one, which runs straight through. The
 * continuation stores the app handle and then calls SetupFirebase, which raises the flag.
 * FirebaseInited needs both, and AnalyticManager asks it before each send. If the dependency check
 * fails, neither is set and AnalyticManager stays silent, while attribution still works.
 */
#include "game/services/GameServices.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/OutsideServices.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/UserProperties.h"

namespace game {

void GameServices::Init() {
    if (engine::CloudMessaging* messaging = engine::OutsideServices::Messaging()) {
        messaging->SetTokenRegistrationOnInitEnabled(true);
    }
    InitFirebase();
    InitAppFlyer();
}

void GameServices::InitFirebase() {
    engine::ServiceApp* app = engine::OutsideServices::App();
    if (!app) {
        engine::Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
        return;
    }
    // The check may end after this component is gone, so the continuation holds a Ref and tests it
    // instead of using a captured this.
    engine::Ref<GameServices> self(this);
    // The check may finish on a worker thread: the set-up touches components, so it waits for the main
    // thread.
    app->CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self](const engine::ServiceTask<engine::DependencyStatus>& task) {
            GameServices* services = self.Get();
            if (!services)
                return;
            // Result is read only from a task that succeeded; a failed or cancelled one counts as
            // UnavailableOther and takes the same error path.
            const engine::DependencyStatus status =
                task.IsCompletedSuccessfully() ? task.Result() : engine::DependencyStatus::UnavailableOther;
            if (status != engine::DependencyStatus::Available) {
                engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                   engine::DependencyStatusName(status));
                return;
            }
            engine::ServiceApp* current = engine::OutsideServices::App();
            // Must be set before SetupFirebase, whose user properties go through the
            // FirebaseInited gate. With a null handle the remote configuration still starts, but
            // those properties are dropped.
            services->firebaseApp = current ? current->DefaultInstance() : nullptr;
            services->SetupFirebase();
        });
}

void GameServices::SetupFirebase() {
    // Raised first because the SetFirebaseUserProperties calls below are dropped while it is
    // false.
    _firebaseInited = true;
    if (RemoteConfigManager* remote = Singleton<RemoteConfigManager>::Instance())
        remote->StartAsync();
    const int dayOfYear = engine::LocalNow(GameHost::DeviceClock()).DayOfYear();
    AnalyticManager::SetFirebaseUserProperties(UserProperties::lastTimeLogin, std::to_string(dayOfYear));
    const GameManager* manager = Singleton<GameManager>::Existing();
    const std::string version = manager ? manager->gameSetting.gameVersion : VLGameSetting{}.gameVersion;
    AnalyticManager::SetFirebaseUserProperties(UserProperties::gameVersion, version);
    // Goes to the service directly, as this is a session setting with no event name to prefix.
    if (engine::AnalyticsService* analytics = engine::OutsideServices::Analytics()) {
        analytics->SetSessionTimeoutDuration(kSessionTimeoutSeconds);
    }
    if (engine::CloudMessaging* messaging = engine::OutsideServices::Messaging()) {
        messaging->TokenReceived.Add(this, &GameServices::OnTokenReceived);
        messaging->MessageReceived.Add(this, &GameServices::OnMessageReceived);
    }
}

// Reads attributionDevKey at once, so the key has to be in place when Init is called. Without a
// game manager the app id is passed as an empty string.
void GameServices::InitAppFlyer() {
    engine::AttributionService* attribution = engine::OutsideServices::Attribution();
    if (!attribution)
        return;
    const GameManager* manager = Singleton<GameManager>::Existing();
    const std::string appId = manager ? manager->gameSetting.appstoreId : std::string();
    attribution->SetIsDebug(false);
    attribution->InitSDK(attributionDevKey, appId);
    attribution->StartSDK();
    attribution->StartAdRevenue();
}

// A later token replaces the earlier one.
void GameServices::OnTokenReceived(const std::string& token) {
    firebaseMesssageToken = token;
}

void GameServices::OnMessageReceived(const engine::CloudMessage&) {}

}  // namespace game
