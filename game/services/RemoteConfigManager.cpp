/*
 * Keeps a table of slots, one for each remote key, and moves values through it. StartAsync
 * registers the defaults and starts a routine that fetches; when the fetch succeeds, each reading
 * goes through a check and Apply into Store, which writes the bound field and the slot's own copy.
 * Find, Current and Store are the shared way into the table, and they look at an owner's life
 * before touching its field. Bind may come before or after the copy: isReady decides whether it
 * hands over the stored value at once. Service callbacks hold a Ref and test it, because the
 * manager may be gone by then.
 */
#include "game/services/RemoteConfigManager.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/OutsideServices.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteValueChecks.h"

#include <climits>

namespace game {
namespace {

using engine::Log;

std::string ValueText(bool value) {
    return value ? "True" : "False";
}
std::string ValueText(int value) {
    return std::to_string(value);
}
// Floats use the shortest text, as std::to_string would print 0.1 as 0.100000.
std::string ValueText(float value) {
    return engine::ShortestFloatText(value);
}

// An indent of -1 gives one compact line. The replace handler matters because dump throws on
// invalid UTF-8 by default; here bad bytes become a replacement character.
std::string ListJson(const std::vector<std::string>& list) {
    return nlohmann::json(list).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Ad unit ids are not logged: only how many there are.
std::string ListSummary(const std::vector<std::string>& list) {
    return "[" + std::to_string(list.size()) + (list.size() == 1 ? " id]" : " ids]");
}

// Apply logs through the ValueText overloads, so this one keeps the ids out of its lines too: two
// ids print as [2 ids].
std::string ValueText(const std::vector<std::string>& list) {
    return ListSummary(list);
}

// Whether a field's type suits the value a key holds.
bool SameType(const RemoteConfigManager::Field& field,
              const std::variant<bool, int, float, std::vector<std::string>>& value) {
    // Comparing indexes works only while Field and Value list their types in the same order: bool,
    // int, float, string list. Change both together.
    return field.index() == value.index();
}

std::string LocalTimeText(std::int64_t unixSeconds) {
    return engine::LocalTimeAt(GameHost::DeviceClock(), unixSeconds).ToText();
}

}  // namespace

RemoteConfigManager::RemoteConfigManager() {
    const std::vector<std::string> noIds;
    // Each row gives the key, registersField, the constant, the kept value, the bound field and
    // its owner. The type of the constant fixes the type of the key: 30.0f makes a float slot,
    // while 30 would make an int slot and Bind would refuse a float field. Row order is the order
    // in which Defaults registers.
    _slots = {
        {kMinValueRevenue, true, minValueRevenue, minValueRevenue, Field(&minValueRevenue), nullptr},
        {kConfigMaxDaySendRevenue, true, configMaxDaySendRevenue, configMaxDaySendRevenue,
         Field(&configMaxDaySendRevenue), nullptr},
        {kAdsEnabled, true, shouldShowAds, shouldShowAds, Field(&shouldShowAds), nullptr},
        {kAppOpenAds, false, true, true, std::nullopt, nullptr},
        {kGdpr, false, true, true, std::nullopt, nullptr},
        {kAppResumeAds, false, true, true, std::nullopt, nullptr},
        {kWaterfallTierCount, false, 3, 3, std::nullopt, nullptr},
        {kTestFillAoa, false, false, false, std::nullopt, nullptr},
        {kTryGetAoaTime, false, -1, -1, std::nullopt, nullptr},
        {kShowInterInSession, true, ShowInterInSession, ShowInterInSession, Field(&ShowInterInSession),
         nullptr},
        {kIdleInterAdsShowInterval, true, idleInterAdsShowInterval, idleInterAdsShowInterval,
         Field(&idleInterAdsShowInterval), nullptr},
        {kInterAdsShowInterval, true, interAdsShowInterval, interAdsShowInterval,
         Field(&interAdsShowInterval), nullptr},
        {kAdmobBannerIds, true, noIds, noIds, std::nullopt, nullptr},
        {kInterAdsCooldown, true, 30.0f, 30.0f, std::nullopt, nullptr},
    };
}

// The text of the key is compared, not the pointer. The returned pointer stays valid because the
// table is filled in the constructor and not resized afterwards.
RemoteConfigManager::Slot* RemoteConfigManager::Find(std::string_view key) {
    for (auto& slot : _slots) {
        if (key == slot.key)
            return &slot;
    }
    return nullptr;
}

const RemoteConfigManager::Slot* RemoteConfigManager::Find(std::string_view key) const {
    return const_cast<RemoteConfigManager*>(this)->Find(key);
}

RemoteConfigManager::Value RemoteConfigManager::Current(const Slot& slot) const {
    // The owner's life is tested before the field is read, since the pointer dangles once the
    // owner is destroyed. A binding without an owner is read unconditionally, so its field must
    // outlive the binding.
    if (!slot.bound || (slot.owner && !slot.owner->alive))
        return slot.kept;
    return std::visit([](auto* field) -> Value { return *field; }, *slot.bound);
}

void RemoteConfigManager::Store(Slot& slot, Value value) {
    if (slot.bound && (!slot.owner || slot.owner->alive)) {
        // The value must hold the field's type, or std::get throws. Bind ensures the field matches
        // the slot, so callers need only pass the slot's own type.
        std::visit(
            [&value](auto* field) {
                using Target = std::remove_pointer_t<decltype(field)>;
                *field = std::get<Target>(value);
            },
            *slot.bound);
    }
    // The copy is updated even when a field took the value, so the value outlives the owner and a
    // later Bind can pass it on. The move comes last because the visit above still reads value.
    slot.kept = std::move(value);
}

bool RemoteConfigManager::Bind(std::string_view key, Field field, std::shared_ptr<engine::ObjectLife> owner) {
    Slot* slot = Find(key);
    if (!slot) {
        Log::Error("Remote config: no remote key \"" + std::string(key) + "\" to bind");
        return false;
    }
    // A variant that holds a null pointer is still a valid variant, so the pointer inside has to
    // be tested.
    const bool isNull = std::visit([](auto* pointer) { return pointer == nullptr; }, field);
    if (isNull || !SameType(field, slot->constant)) {
        Log::Error("Remote config: the field bound to \"" + std::string(key) +
                   "\" is missing or of the wrong type");
        return false;
    }
    // Nothing is changed before this point, so a refused Bind leaves an earlier binding in place,
    // while an accepted one replaces it.
    slot->bound = field;
    slot->owner = std::move(owner);
    // A part that binds after the copy still gets the value in force.
    if (isReady)
        Store(*slot, slot->kept);
    return true;
}

// Runs at start and again before the values are copied, so a game manager that appears in between
// is still bound. A live binding made by someone else is left alone; one whose owner has died is
// replaced. Without a manager the ids stay in the slot.
void RemoteConfigManager::BindBannerIdsToSettings() {
    Slot* slot = Find(kAdmobBannerIds);
    if (slot->bound && (!slot->owner || slot->owner->alive))
        return;
    if (GameManager* manager = Singleton<GameManager>::Existing()) {
        Bind(kAdmobBannerIds, &manager->gameSetting.admobBannerIds, manager->Life());
    }
}

engine::RemoteConfigService::Defaults RemoteConfigManager::Defaults() const {
    engine::RemoteConfigService::Defaults defaults;
    for (const auto& slot : _slots) {
        // A slot with registersField offers what its field holds now, so a value set before
        // StartAsync becomes the default. The others offer their constant: WaterfallTierCount
        // registers 3 even if a bound field holds 5.
        const Value value = slot.registersField ? Current(slot) : slot.constant;
        struct ToDefault {
            engine::ConfigDefault operator()(bool flag) const { return flag; }
            engine::ConfigDefault operator()(int number) const { return std::int64_t{number}; }
            engine::ConfigDefault operator()(float number) const { return number; }
            // A list is registered as JSON text, the same form ReadRemoteStringList parses. An
            // empty list becomes [].
            engine::ConfigDefault operator()(const std::vector<std::string>& list) const {
                return ListJson(list);
            }
        };
        defaults.emplace_back(slot.key, std::visit(ToDefault{}, value));
    }
    return defaults;
}

void RemoteConfigManager::StartAsync() {
    engine::RemoteConfigService* service = engine::OutsideServices::RemoteConfig();
    if (!service)
        return;
    if (_started) {
        Log::Warning("Remote config: already started; one fetch per run");
        return;
    }
    // Set before the asynchronous work, so a second call made while the defaults are still on
    // their way is turned down. Without a service the method returns earlier, and a later call can
    // still start.
    _started = true;
    BindBannerIdsToSettings();
    engine::Ref<RemoteConfigManager> self(this);
    service->SetDefaultsAsync(Defaults()).ContinueWithOnMainThread([self](const engine::ServiceTask<>&) {
        RemoteConfigManager* manager = self.Get();
        if (!manager)
            return;
        manager->StartRoutine(manager->FetchWhenDefaultsAreIn());
        // This flag means that the defaults are in and the routine may go on, not that values have
        // arrived; isReady marks that. It is set after StartRoutine, so a routine body that runs
        // at once finds it false and waits a frame.
        manager->_fetcheCompleted = true;
    });
}

engine::Routine RemoteConfigManager::FetchWhenDefaultsAreIn() {
    while (!_fetcheCompleted)
        co_await engine::NextFrame{};
    FetchDataAsync();
}

// The once-per-run guard sits in StartAsync, not here, so a direct call asks for another fetch.
engine::ServiceTask<> RemoteConfigManager::FetchDataAsync() {
    engine::RemoteConfigService* service = engine::OutsideServices::RemoteConfig();
    if (!service)
        return engine::ServiceTask<>::Completed();
    engine::Ref<RemoteConfigManager> self(this);
    return service->FetchAndActivateAsync().ContinueWithOnMainThread(
        [self](const engine::ServiceTask<bool>& task) {
            if (RemoteConfigManager* manager = self.Get())
                manager->FetchComplete(task);
        });
}

void RemoteConfigManager::FetchComplete(const engine::ServiceTask<bool>& fetchTask) {
    engine::RemoteConfigService* service = engine::OutsideServices::RemoteConfig();
    if (!service)
        return;
    if (fetchTask.IsCanceled()) {
        Log::Info("Fetch canceled.");
    } else if (fetchTask.IsFaulted()) {
        Log::Info("Fetch encountered an error.");
    } else if (fetchTask.IsCompletedSuccessfully()) {
        // The task's bool result is not consulted: values are copied after any successful fetch. A
        // cancelled or failed one leaves the fields and isReady as they were.
        Log::Info("Fetch completed successfully!");
        CopyValues(*service);
    }
    ReportFetchStatus(*service);
}

template <typename T>
void RemoteConfigManager::Apply(const char* key, const RemoteReading<T>& reading, bool logged) {
    // The result of Find is used without a test, so key must be one of the table's keys, and T
    // must be the type of its slot.
    Slot& slot = *Find(key);
    if (reading.value) {
        Store(slot, *reading.value);
    } else {
        Log::Warning(std::string("Remote value of ") + key + " refused (" + reading.problem + "); keeping " +
                     ValueText(std::get<T>(Current(slot))));
    }
    // The value is read back from the slot, so after a refusal this line shows the value that was
    // kept.
    if (logged)
        Log::Info(std::string(key) + " " + ValueText(std::get<T>(Current(slot))));
}

void RemoteConfigManager::CopyValues(engine::RemoteConfigService& service) {
    BindBannerIdsToSettings();
    auto value = [&service](const char* key) { return service.GetValue(key); };
    Apply(kAppOpenAds, ReadRemoteSwitch(value(kAppOpenAds)));
    Apply(kAppResumeAds, ReadRemoteSwitch(value(kAppResumeAds)));
    Apply(kConfigMaxDaySendRevenue, ReadRemoteWhole(value(kConfigMaxDaySendRevenue), 0, kMaxDaySendRevenue));
    Apply(kMinValueRevenue, ReadRemoteNonNegative(value(kMinValueRevenue)));
    // The limits are inclusive: 1 and 100 are accepted, while 0 and 101 are refused and the
    // present count stays.
    Apply(kWaterfallTierCount, ReadRemoteWhole(value(kWaterfallTierCount), 1, kMaxWaterfallTierCount));
    Apply(kAdsEnabled, ReadRemoteSwitch(value(kAdsEnabled)));
    // The full int range only turns away numbers that do not fit an int; negative ones, such as
    // the default -1, pass.
    Apply(kTryGetAoaTime, ReadRemoteWhole(value(kTryGetAoaTime), INT_MIN, INT_MAX));
    Apply(kIdleInterAdsShowInterval, ReadRemoteNonNegative(value(kIdleInterAdsShowInterval)));
    Apply(kInterAdsShowInterval, ReadRemoteNonNegative(value(kInterAdsShowInterval)));
    Apply(kGdpr, ReadRemoteSwitch(value(kGdpr)));

    // The banner ids are read here and taken over after the cooldown, in the order the studio's reports
    // expect. Their line shows how many there are, never the ids.
    const std::string bannerText = value(kAdmobBannerIds).StringValue();
    const auto banners = ReadRemoteStringList(bannerText);
    // Two usable ids give "AdmobBannerIds [2 ids]"; an unusable text of 17 bytes gives
    // "AdmobBannerIds (unusable, 17 characters)".
    Log::Info(std::string(kAdmobBannerIds) + " " +
              (banners.value ? ListSummary(*banners.value)
                             : "(unusable, " + std::to_string(bannerText.size()) + " characters)"));
    Apply(kInterAdsCooldown, ReadRemoteNonNegative(value(kInterAdsCooldown)));
    // Passing false drops only the value line, already written above for the ids. A refusal still
    // logs its warning.
    Apply(kAdmobBannerIds, banners, false);
    Apply(kShowInterInSession, ReadRemoteSwitch(value(kShowInterInSession)), false);
    // Set once the copies are done, because from here on Bind writes a slot's kept value into a
    // new field.
    isReady = true;
}

void RemoteConfigManager::ReportFetchStatus(engine::RemoteConfigService& service) {
    const engine::ConfigInfo info = service.Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                Log::Info("Fetch throttled until " + LocalTimeText(info.throttledEndTimeUnix));
            } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
                Log::Info("Fetch failed for unknown reason");
            }
            break;
        case engine::LastFetchStatus::Success: {
            const std::int64_t fetchTime = info.fetchTimeUnix;
            // The callback captures the time by value, as info is gone when it runs. It does not
            // touch the manager, so it needs no Ref.
            service.ActivateAsync().ContinueWithOnMainThread([fetchTime](const engine::ServiceTask<bool>&) {
                Log::Info("Remote data loaded and ready (last fetch time " + LocalTimeText(fetchTime) + ").");
            });
            break;
        }
    }
}

template <typename T>
std::optional<T> RemoteConfigManager::ValueOf(std::string_view key) const {
    const Slot* slot = Find(key);
    if (!slot)
        return std::nullopt;
    const Value value = Current(*slot);
    // No conversion is made between types: asking for InterAdsCooldown as int gives an empty
    // result, because its slot holds a float.
    if (!std::holds_alternative<T>(value))
        return std::nullopt;
    return std::get<T>(value);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line.
template std::optional<bool> RemoteConfigManager::ValueOf<bool>(std::string_view) const;
template std::optional<int> RemoteConfigManager::ValueOf<int>(std::string_view) const;
template std::optional<float> RemoteConfigManager::ValueOf<float>(std::string_view) const;
template std::optional<std::vector<std::string>> RemoteConfigManager::ValueOf<std::vector<std::string>>(
    std::string_view) const;

}  // namespace game
