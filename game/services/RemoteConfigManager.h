#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/services/RemoteConfigService.h"
#include "game/core/Singleton.h"
#include "game/services/RemoteValueChecks.h"

namespace game {

// Lets the studio tune ads and revenue reporting without a new build: it
// registers a default for every remote key, fetches and activates the
// server's values once per run, and copies each value into the field of the
// part that uses it. Until the values arrive, and for the whole run when the
// service is unavailable, every field keeps its built-in default.
//
// A remote value of the wrong type or out of sense (negative or non-finite
// seconds, a tier count outside 1 to 100, a text over 64 KB, banner ids that
// are not a JSON array of strings) is refused with a warning and the field
// keeps its value; nothing a server sends can crash the game.
//
// Fields that live in other parts (the app-open switches, the consent
// switch, the interstitial cooldown, the banner ids) are reached through
// Bind: their owner binds them when it wakes, before the service start-up
// completes. An unbound key is kept by this manager (see ValueOf).
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // Remote keys, in the order their defaults are registered.
    static constexpr const char* kMinValueRevenue = "min_value_revenue";
    static constexpr const char* kConfigMaxDaySendRevenue = "config_max_day_send_revenue";
    static constexpr const char* kAdsEnabled = "AdsEnabled";
    static constexpr const char* kAppOpenAds = "AppOpenAds";
    static constexpr const char* kGdpr = "GDPR";
    static constexpr const char* kAppResumeAds = "AppResumeAds";
    static constexpr const char* kWaterfallTierCount = "WaterfallTierCount";
    static constexpr const char* kTestFillAoa = "TestFillAOA";
    static constexpr const char* kTryGetAoaTime = "TryGetAOATime";
    static constexpr const char* kShowInterInSession = "ShowInterInSession";
    static constexpr const char* kIdleInterAdsShowInterval = "IdleInterAdsShowInterval";
    static constexpr const char* kInterAdsShowInterval = "InterAdsShowInterval";
    static constexpr const char* kAdmobBannerIds = "AdmobBannerIds";
    static constexpr const char* kInterAdsCooldown = "InterAdsCooldown";

    // Limits of the whole-number keys.
    static constexpr int kMaxWaterfallTierCount = 100;
    static constexpr int kMaxDaySendRevenue = 36500;

    bool isReady = false;                 // every server value has been copied; no other part reads it
    bool shouldShowAds = true;            // global ads switch
    int configMaxDaySendRevenue = 1;      // days: window of the threshold revenue event
    float minValueRevenue = 0.1f;         // US dollars: minimum of the threshold revenue event
    float idleInterAdsShowInterval = 20;  // seconds on the main screen before the idle interstitial
    float interAdsShowInterval = 25;      // seconds; kept, read by nothing
    bool ShowInterInSession = true;       // the arena tries an interstitial during a level

    // A field a remote key is copied into. Its type must match the key:
    // bool for switches, int for "config_max_day_send_revenue",
    // "WaterfallTierCount" and "TryGetAOATime", float for the seconds and
    // dollars, a string list for "AdmobBannerIds".
    using Field = std::variant<bool*, int*, float*, std::vector<std::string>*>;

    RemoteConfigManager();

    // Makes key copy into field from now on, and take the field's value as
    // its default where the key registers a field's value; once the values
    // have been copied, the field gets the value in force at once. When owner
    // is given, the binding lapses once that object is destroyed. Returns
    // false (and logs) for an unknown key or a field of the wrong type.
    // For example, in the ad manager's Awake:
    //   remote->Bind(RemoteConfigManager::kInterAdsCooldown, &interCooldown, Life());
    bool Bind(std::string_view key, Field field, std::shared_ptr<engine::ObjectLife> owner = nullptr);

    // Registers the defaults; once the service has them, starts the routine
    // that fetches one frame later. Does nothing without a remote-config
    // service, and only once per run.
    void StartAsync();
    // Asks the service to fetch and activate; FetchComplete runs on the main
    // thread when it is done. Returns the continuation's task (already done
    // when there is no service).
    engine::ServiceTask<> FetchDataAsync();
    // Copies the fetched values (on success), then reports the service's
    // last fetch status.
    void FetchComplete(const engine::ServiceTask<bool>& fetchTask);

    bool fetchCompleted() const { return _fetcheCompleted; }

    // The value in force for a key, whether bound or kept here: T is bool,
    // int, float or std::vector<std::string>. Empty for an unknown key or one
    // of another type.
    template <typename T>
    std::optional<T> ValueOf(std::string_view key) const;

    // The defaults StartAsync registers, in order.
    engine::RemoteConfigService::Defaults Defaults() const;

private:
    using Value = std::variant<bool, int, float, std::vector<std::string>>;
    // One remote key: where its value lives and what it registers as default.
    struct Slot {
        const char* key;
        bool registersField;  // the default is the value in force, else `constant`
        Value constant;
        Value kept;  // the value while no field is bound
        std::optional<Field> bound;
        std::shared_ptr<engine::ObjectLife> owner;  // null: lives as long as the binding
    };

    engine::Routine FetchWhenDefaultsAreIn();
    void CopyValues(engine::RemoteConfigService& service);
    // Stores an accepted reading, or logs the refusal and keeps the value;
    // then, when logged, writes the key and the value in force.
    template <typename T>
    void Apply(const char* key, const RemoteReading<T>& reading, bool logged = true);
    void ReportFetchStatus(engine::RemoteConfigService& service);
    // Binds the banner ids to the game manager's settings asset, unless someone bound them.
    void BindBannerIdsToSettings();

    Slot* Find(std::string_view key);
    const Slot* Find(std::string_view key) const;
    Value Current(const Slot& slot) const;
    void Store(Slot& slot, Value value);

    bool _fetcheCompleted = false;
    bool _started = false;
    std::vector<Slot> _slots;
};

}  // namespace game
