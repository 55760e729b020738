// Feeds arbitrary bytes to the remote-configuration reader: once as the
// server file the local service reads, once as the raw value of every remote
// key, and then through the manager's copy of the values, which must refuse
// what makes no sense without crashing or leaving a field out of its range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/OutsideServices.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RemoteValueChecks.h"
#include "platform/services/RemoteConfigFile.h"

namespace {

// A remote-config service that answers with the values of one input.
class InputRemoteConfig final : public engine::RemoteConfigService {
public:
    engine::ServiceTask<> SetDefaultsAsync(const Defaults&) override {
        return engine::ServiceTask<>::Completed();
    }
    engine::ServiceTask<bool> FetchAndActivateAsync() override {
        return engine::ServiceTask<bool>::Completed(true);
    }
    engine::ServiceTask<bool> ActivateAsync() override { return engine::ServiceTask<bool>::Completed(false); }
    engine::ConfigValue GetValue(std::string_view key) const override {
        auto found = values.find(std::string(key));
        return found == values.end() ? engine::ConfigValue()
                                     : engine::ConfigValue(found->second, engine::ValueSource::RemoteValue);
    }
    engine::ConfigInfo Info() const override { return {}; }

    std::map<std::string, std::string> values;
};

struct Harness {
    Harness() {
        engine::Log::SetStderrEnabled(false);
        engine::ServiceSet set;
        set.remoteConfig = &service;
        engine::OutsideServices::Install(set);
        manager = world.CreateGameObject("remote")->AddComponent<game::RemoteConfigManager>();
    }

    engine::World world;
    InputRemoteConfig service;
    game::RemoteConfigManager* manager = nullptr;
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckFieldsInRange(const game::RemoteConfigManager& manager) {
    Require(manager.configMaxDaySendRevenue >= 0);
    Require(std::isfinite(manager.minValueRevenue) && manager.minValueRevenue >= 0);
    Require(std::isfinite(manager.idleInterAdsShowInterval) && manager.idleInterAdsShowInterval >= 0);
    Require(std::isfinite(manager.interAdsShowInterval) && manager.interAdsShowInterval >= 0);
    const auto tiers = manager.ValueOf<int>(game::RemoteConfigManager::kWaterfallTierCount);
    Require(tiers && *tiers >= 1 && *tiers <= game::RemoteConfigManager::kMaxWaterfallTierCount);
    const auto cooldown = manager.ValueOf<float>(game::RemoteConfigManager::kInterAdsCooldown);
    Require(cooldown && std::isfinite(*cooldown) && *cooldown >= 0);
    Require(
        manager.ValueOf<std::vector<std::string>>(game::RemoteConfigManager::kAdmobBannerIds).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    harness.service.values.clear();
    if (const auto file = platform::ReadRemoteConfigText(text, error)) {
        for (const auto& [key, value] : file->values)
            harness.service.values[key] = value;
    }
    harness.manager->FetchComplete(engine::ServiceTask<bool>::Completed(true));
    CheckFieldsInRange(*harness.manager);

    // The same bytes as the raw value of every key.
    for (const auto& [key, unused] : harness.manager->Defaults())
        harness.service.values[key] = std::string(text);
    harness.manager->FetchComplete(engine::ServiceTask<bool>::Completed(true));
    CheckFieldsInRange(*harness.manager);
    game::ReadRemoteStringList(text);

    engine::MainThreadQueue::Clear();
    return 0;
}
